#pragma once

#include "platform/cloud_database.h"
#include "platform/web/https_client.h"

namespace quillon {

/// The cloud database over its web interface. A write holds only if the node is still as it was read.
class HttpsDatabase final : public CloudDatabase {
public:
    static constexpr int kMostAttempts = 10;

    /// `address` is a host, with or without a port and a leading "https://".
    HttpsDatabase(HttpsClient& client, const std::string& address);

    std::string checkDependencies() const override;
    Reference reference(const std::string& node) const override { return {root_ + node + ".json"}; }
    void runTransaction(const Reference& node, Transaction body) override;

private:
    /// What went wrong; empty if nothing did.
    static std::string transact(const HttpsClient::Send& send, const std::string& url,
                                const Transaction& body);

    HttpsClient& client_;
    std::string root_;
};

}  // namespace quillon
