/*
 * Changes a node of a JSON database by reading it, computing the new value and writing that back
 * on condition that the node is unchanged. `runTransaction` hands this to the client as an errand,
 * and `transact` repeats the round when another writer came first. The caller is not told the
 * outcome; a fault only reaches the debug log.
 */
#include "platform/web/https_database.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace quillon {
namespace {

constexpr long kPreconditionFailed = 412;

/// Empty for a success.
std::string faultOf(const HttpAnswer& answer) {
    if (answer.status == 0) return answer.failure;
    return answer.status / 100 == 2 ? "" : "status " + std::to_string(answer.status);
}

}  // namespace

HttpsDatabase::HttpsDatabase(HttpsClient& client, const std::string& address)
    : client_(client), root_(httpsOrigin(address) + '/') {}

std::string HttpsDatabase::checkDependencies() const {
    return root_.starts_with("https://") ? "" : "the database address is not an HTTPS one";
}

void HttpsDatabase::runTransaction(const Reference& node, Transaction body) {
    // The address and the body are held by value because the errand can run on after this call
    // returns.
    client_.start([url = node.location, body = std::move(body)](const HttpsClient::Send& send) {
        const std::string fault = transact(send, url, body);
        if (!fault.empty()) log::debug("the cloud database was not written: " + fault);
    });
}

std::string HttpsDatabase::transact(const HttpsClient::Send& send, const std::string& url,
                                    const Transaction& body) {
    // `body` runs once per round on the errand's thread, up to ten times, so it must work from the
    // value it is given and bear being repeated.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const HttpAnswer read = send({.url = url, .headers = {"X-Firebase-ETag: true"}});
        if (std::string fault = faultOf(read); !fault.empty()) return fault;
        // Writing without knowing what is there would wipe out the other players' records.
        auto value = nlohmann::json::parse(read.body, nullptr, false);
        if (value.is_discarded() || read.etag.empty()) return "its answer was not understood";

        const HttpAnswer written =
            send({.method = "PUT",
                  .url = url,
                  .headers = {"if-match: " + read.etag, "Content-Type: application/json"},
                  .body = textOf(body(std::move(value)))});
        // Only a 412, the sign that the ETag no longer matches, leads to another round with a
        // fresh read. Any other answer, success or fault, is final.
        if (written.status != kPreconditionFailed) return faultOf(written);
    }
    return "others kept changing the node";
}

}  // namespace quillon
