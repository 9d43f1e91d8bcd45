#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/web/https_database.h"
#include "platform/web/https_forms.h"
#include "support/tls_server.h"

namespace quillon::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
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

/// Posts a form as the game does, and gives the answer once it has come.
std::string post(const std::string& host, const std::string& caBundle, Journal& journal) {
    Reports reports;
    HttpsClient client(caBundle);
    HttpsForms forms(client, host, reports, journal);
    std::optional<std::string> answer;
    forms.post("/form", {{"usrnm", "Ann"}}, [&](const std::string& text) { answer = text; });
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; !answer;) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the form had no answer");
        std::this_thread::sleep_for(1ms);
        reports.deliver();
    }
    return *answer;
}

TEST(HttpsForms, RecordAPostOnlyOnceItHasLeftAndTakeTheHostWithOrWithoutItsScheme) {
    const TlsServer server(greet);
    const std::string nobody = TlsServer(greet).host();
    const struct {
        std::string host;
        bool posts;
    } cases[] = {{server.host(), true},
                 {"https://" + server.host() + "/", true},
                 {"http://" + server.host(), false},
                 {nobody, false}};
    for (const auto& each : cases) {
        Journal journal;
        journal.keep();
        EXPECT_EQ(post(each.host, server.caBundle(), journal), each.posts ? "hello" : "") << each.host;
        EXPECT_EQ(journal.take().size(), each.posts ? 1U : 0U) << each.host;
    }
}

TEST(HttpsForms, ReadOnlyTheBeginningOfAnAnswerWhichIsLoggedAsOneShortLine) {
    std::string huge = "<p>\r\n\tthanks\0\xff</p>   "s;
    huge += std::string(8 << 20, 'x');
    const TlsServer server([&](const Request&) { return Reply{.body = huge}; });
    Journal journal;
    const std::string answer = post(server.host(), server.caBundle(), journal);
    EXPECT_EQ(answer.size(), WebForms::kMostAnswerBytes);
    EXPECT_TRUE(huge.starts_with(answer));

    const std::string line = log::printable(answer);
    EXPECT_EQ(line.size(), 160U);
    EXPECT_TRUE(line.starts_with(R"(<p> thanks??</p> xxx)")) << line;
    EXPECT_TRUE(line.ends_with("x...")) << line;
    EXPECT_EQ(log::printable(" a\n\n"), "a");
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
