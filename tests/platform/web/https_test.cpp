#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/web/https_database.h"
#include "support/tls_server.h"

namespace quillon::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;
using Reply = TlsServer::Reply;
using Request = TlsServer::Request;

HttpAnswer fetch(HttpsClient&& client, const std::string& url) {
    const auto answer = std::make_shared<std::promise<HttpAnswer>>();
    client.start([answer, url](const HttpsClient::Send& send) { answer->set_value(send({.url = url})); });
    return answer->get_future().get();
}

Reply greet(const Request&) {
    return {.body = "hello"};
}

TEST(HttpsClient, TellsNothingToAPeerThatItCannotVerify) {
    TlsServer server(greet);
    TlsServer misnamed(greet, "DNS:elsewhere.example");

    EXPECT_THAT(fetch(HttpsClient(""), "https://" + server.host()).failure, HasSubstr("certificate"));
    EXPECT_THAT(fetch(HttpsClient(misnamed.caBundle()), "https://" + misnamed.host()).failure,
                HasSubstr("certificate"));
    EXPECT_THAT(fetch(HttpsClient(""), "http://" + server.host()).failure, HasSubstr("Unsupported protocol"));
    EXPECT_TRUE(server.awaitRequests(0).empty());
    EXPECT_TRUE(misnamed.awaitRequests(0).empty());

    EXPECT_EQ(fetch(HttpsClient(server.caBundle()), "https://" + server.host()).body, "hello");
}

TEST(HttpsClient, GivesUpAtItsTimeLimit) {
    const TlsServer server([](const Request&) { return Reply{.hangs = true}; });
    EXPECT_THAT(fetch(HttpsClient(server.caBundle(), 200ms), "https://" + server.host()).failure,
                HasSubstr("Timeout"));
}

void append(
    HttpsDatabase& database, const std::string& name, std::function<void()> meanwhile = [] {}) {
    database.runTransaction(database.reference("FB_Login"), [name, meanwhile](json node) {
        meanwhile();
        node.push_back(name);
        return node;
    });
}

TEST(HttpsDatabase, TwoWritersAtOnceBothKeepTheirRecord) {
    std::string node = R"(["old"])";
    int version = 0;
    TlsServer server([&](const Request& request) -> Reply {
        EXPECT_EQ(request.path, "/FB_Login.json");
        const std::string etag = "v" + std::to_string(version);
        if (request.method == "GET") {
            return {.body = node, .etag = request.headers.at("x-firebase-etag") == "true" ? etag : ""};
        }
        if (request.headers.at("if-match") != etag) return {.status = 412};
        node = request.body;
        ++version;
        return {};
    });
    HttpsClient annsPhone(server.caBundle());
    HttpsClient bobsPhone(server.caBundle());
    HttpsDatabase ann(annsPhone, "https://" + server.host() + "/");
    HttpsDatabase bob(bobsPhone, server.host());

    // Between Ann's reading and her first writing, Bob does both.
    append(ann, "Ann", [&] { server.awaitRequests(3); });
    server.awaitRequests(1);
    append(bob, "Bob");

    EXPECT_EQ(server.awaitRequests(6).size(), 6U);
    EXPECT_EQ(json::parse(node), json({"old", "Bob", "Ann"}));
}

TEST(HttpsDatabase, NeverWritesBlindAndNeverTriesForEver) {
    struct Case {
        Reply toReading;
        int toWriting;
        std::size_t requests;
    };
    for (const Case& each : {Case{{200, "[]", "v"}, 412, 2 * HttpsDatabase::kMostAttempts},
                             Case{{200, "[]", "v"}, 401, 2}, Case{{500, "null", "v"}, 200, 1},
                             Case{{200, "<html>", "v"}, 200, 1}, Case{{200, "[]", ""}, 200, 1}}) {
        TlsServer server([&](const Request& request) {
            return request.method == "GET" ? each.toReading : Reply{.status = each.toWriting};
        });
        {
            HttpsClient client(server.caBundle());
            HttpsDatabase database(client, server.host());
            append(database, "Ann");
            server.awaitRequests(each.requests);
        }
        EXPECT_EQ(server.awaitRequests(0).size(), each.requests) << each.toReading.body << each.toWriting;
    }
}

}  // namespace
}  // namespace quillon::test
