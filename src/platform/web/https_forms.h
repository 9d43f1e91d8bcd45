#pragma once

#include "platform/journal.h"
#include "platform/reports.h"
#include "platform/web/https_client.h"
#include "platform/web_forms.h"

namespace quillon {

class HttpsForms final : public WebForms {
public:
    /// `host` may begin with "https://" and end in a port. Without a host nothing is sent.
    HttpsForms(HttpsClient& client, std::string host, Reports& reports, Journal& journal)
        : client_(client), host_(std::move(host)), reports_(reports), journal_(journal) {}

    void post(const std::string& path, const Form& form,
              std::function<void(const std::string&)> answered) override;

private:
    HttpsClient& client_;
    std::string host_;
    Reports& reports_;
    Journal& journal_;
};

}  // namespace quillon
