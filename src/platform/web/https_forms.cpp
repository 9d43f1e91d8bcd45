/*
 * Posts a form to the configured host on an errand thread and gives the answer's text back through
 * `reports_`. Without a host it sends nothing and answers with empty text, which is also what a
 * request without an answer gives.
 */
#include "platform/web/https_forms.h"

#include "platform/log.h"

namespace quillon {
namespace {

std::string bodyOf(const WebForms::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        // Encoding both parts keeps a '&' or '=' inside a value from being read as a separator: a
        // = "1&2" and b = "x y" give "a=1%262&b=x%20y".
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
    HttpRequest request{.method = "POST",
                        .url = httpsOrigin(host_) + path,
                        .headers = {"Content-Type: application/x-www-form-urlencoded"},
                        .body = bodyOf(form),
                        .mostAnswerBytes = kMostAnswerBytes};
    client_.start([&reports = reports_, &journal = journal_, path, request = std::move(request),
                   answered = std::move(answered)](const HttpsClient::Send& send) {
        HttpAnswer answer = send(request);
        // Any HTTP status counts as posted, even an error status.
        const bool posted = answer.status != 0;
        if (!posted) log::debug("the form was not posted: " + answer.failure);
        reports.post([&journal, posted, path, answered, text = std::move(answer.body)] {
            if (posted) journal.record({"post", path});
            answered(text);
        });
    });
}

}  // namespace quillon
