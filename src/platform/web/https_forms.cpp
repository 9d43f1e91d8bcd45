#include "platform/web/https_forms.h"

#include "platform/log.h"

namespace quillon {
namespace {

std::string bodyOf(const WebForms::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += urlEncoded(name) + '=' + urlEncoded(value);
    }
    return body;
}

}  // namespace

void HttpsForms::post(const std::string& path, const Form& form,
                      std::function<void(const std::string&)> answered) {
    if (host_.empty()) {
        reports_.post([answered = std::move(answered)] { answered({}); });
        return;
    }
    journal_.record({"post", path});
    HttpRequest request{.method = "POST",
                        .url = "https://" + host_ + path,
                        .headers = {"Content-Type: application/x-www-form-urlencoded"},
                        .body = bodyOf(form)};
    client_.start([&reports = reports_, request = std::move(request),
                   answered = std::move(answered)](const HttpsClient::Send& send) {
        HttpAnswer answer = send(request);
        if (answer.status == 0) log::debug("the form was not posted: " + answer.failure);
        reports.post([answered, text = std::move(answer.body)] { answered(text); });
    });
}

}  // namespace quillon
