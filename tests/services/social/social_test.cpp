/*
 * Logs a test player in through menu, settings and share panel, and checks the hints paid, the
 * record added to the cloud node and the posts sent. Without a server the node is the file
 * FB_Login.json in the game's data folder, which the tests read back or damage beforehand. With
 * one, the settings send the web form and the database to a local TLS server that records requests
 * or leaves them hanging.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/private_files.h"
#include "services/social/firebase_test.h"
#include "services/social/social_keys.h"
#include "shell/progress.h"
#include "support/test_game.h"
#include "support/tls_server.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Both scripts end with a line break, so they can be joined to others. The waits inside them let
// panels open before the next tap.
constexpr const char* kOpenSettingsInLevel = "level 2\ntap pause\nwait 0.3\ntap open-settings\nwait 0.3\n";
// The 1.2 seconds cover the delay before a login pays, which is more than 0.8 seconds.
constexpr const char* kLogIn = "tap settings-login\ntap login-confirm\nwait 1.2\n";

json record(const std::string& name, const std::string& email) {
    return {{"UserName", name}, {"UserEmail", email}};
}

json cloudOf(const TestGame& game) {
    // A file that was never written reads as null, which is how a test sees that no record was
    // made. Text that is not JSON throws and fails the test.
    return json::parse(readFile(game.dataFolder().path() / "FB_Login.json").value_or("null"));
}

void completeABlock(TestGame& game) {
    game.play("level 5");
    game.solve();
    game.play("tap 640,360\nwait 0.5\nexpect-shown level-complete");
}

// The server's own certificate bundle goes in as well, since the client refuses a peer that it
// cannot verify.
Settings settingsFor(const TlsServer& server) {
    Settings settings;
    settings.set("webHost", server.host());
    settings.set("databaseAddress", server.host());
    settings.set("caBundle", server.caBundle());
    return settings;
}

TEST(Login, InTheMenuPaysRecordsThePlayerAndTakesEveryOfferAway) {
    TestGame game;
    game.play("await daily-reward\ntap Collect\ntap received-ok\nwait 0.5");
    // With hints at 0, the payment stands out: nothing yet after 0.8 seconds, and 10 after 1.2.
    game.play("set CurrentCheat int 0\ntap popup-login\ntap login-confirm\nwait 0.8\nexpect CurrentCheat 0");
    game.play("wait 0.4\nexpect CurrentCheat 10\nexpect FbDone 2\nexpect IsLoggedIn true");
    game.play("expect-hidden login-popup\nexpect-hidden home-login\ntap open-settings\nwait 0.3");
    game.play("expect-hidden settings-login\nexpect-text profile-name \"Alex Tester\"");

    EXPECT_EQ(cloudOf(game), json::array({record("Alex Tester", "alex@example.com")}));
    // The record holds a name and an email address, so only the file's owner may read or write it.
    EXPECT_EQ(fs::status(game.dataFolder().path() / "FB_Login.json").permissions(), fs::perms{0600});
}

TEST(Login, CountsOnlyOnceAProfileHasCome) {
    const json none;
    // The expected cloud content also tells whether the login counts. Cancelling, having no
    // network and loading a scene before the profile arrives all leave null; a profile without an
    // email still counts and is recorded with an empty one.
    for (const auto& [script, cloud] : std::initializer_list<std::pair<std::string, json>>{
             {"tap login-cancel", none},
             {"network off\ntap login-confirm", none},
             {"tap login-confirm\nwait 0.5\nscene GamePlay", none},
             {"tap login-without-email", json::array({record("Alex Tester", "")})}}) {
        SCOPED_TRACE(script);
        TestGame game;
        game.play(kOpenSettingsInLevel + ("tap settings-login\n" + script) + "\nwait 2");
        const bool counts = !cloud.is_null();
        EXPECT_EQ(cloudOf(game), cloud);
        EXPECT_EQ(game.store().getInt(key::kHints), counts ? 20 : 10);
        EXPECT_EQ(loggedIn(game.store()), counts);
        EXPECT_EQ(game.hud().GamePlaySettingFBLogin->active(), !counts);
    }
}

TEST(Login, StopsGameTimeWhileItsCardIsUp) {
    TestGame game;
    game.play(kOpenSettingsInLevel + std::string("tap settings-login"));
    const double before = game.engine().time();
    game.play("wait 5");
    // The five seconds waited by the script add nothing to the engine's time, so the values must
    // be exactly equal.
    EXPECT_EQ(game.engine().time(), before);
    game.play("tap login-cancel\nwait 1");
    EXPECT_GT(game.engine().time(), before + 0.9);
}

TEST(CloudRecord, IsAddedToWhateverRecordsTheNodeHolds) {
    const json added = record("Ann", "a@b");
    const json old = record("Bob", "");
    // A null or text node becomes a new array, and a repeated record is added again. An object
    // keeps its keys and gets a numbered one: 0 if no key is a number, otherwise one above the
    // highest, so 1 and 10 lead to 11 and not to the free 2. In braces alone, nlohmann's json
    // makes an object of pairs that begin with a string, hence the explicit json::array.
    for (const auto& [before, after] : std::initializer_list<std::pair<json, json>>{
             {nullptr, json::array({added})},
             {"a text", json::array({added})},
             {json::array({added}), json::array({added, added})},
             {{{"-Kx", old}}, {{"-Kx", old}, {"0", added}}},
             {{{"1", old}, {"10", old}}, {{"1", old}, {"10", old}, {"11", added}}}}) {
        EXPECT_EQ(FirebaseTest::AddDatabaseTransaction(before, "Ann", "a@b"), after) << before;
    }
}

TEST(CloudRecord, InAFileKeepsEarlierRecordsAndSetsADamagedFileAside) {
    TestGame sound;
    sound.dataFolder().write("FB_Login.json", R"(["earlier"])");
    sound.play(kOpenSettingsInLevel + std::string(kLogIn));
    EXPECT_EQ(cloudOf(sound).size(), 2U);

    TestGame damaged;
    for (const std::string rubbish : {R"(["earl)", "{"}) {
        damaged.dataFolder().write("FB_Login.json", rubbish);
        // The first pass leaves the player logged in, so FbDone is changed to let the same game
        // log in again. Each pass must start a new node with one record.
        damaged.play("set FbDone int 3\n" + std::string(kOpenSettingsInLevel) + kLogIn);
        EXPECT_EQ(cloudOf(damaged).size(), 1U);
    }
    // Each damaged file gets the next number, so the second does not overwrite the first.
    EXPECT_EQ(readFile(damaged.dataFolder().path() / "FB_Login.json.damaged-1"), R"(["earl)");
    EXPECT_EQ(readFile(damaged.dataFolder().path() / "FB_Login.json.damaged-2"), "{");
}

TEST(WebForm, PostsTheFirstNameAndEmailEncoded) {
    TlsServer server([](const TlsServer::Request&) { return TlsServer::Reply{}; });
    Settings settings = settingsFor(server);
    settings.set("testLoginFirstName", "Zoë & x=1");
    settings.set("testLoginEmail", "z+q@example.com");
    TestGame game({.settings = settings});
    completeABlock(game);
    game.play("tap share-login\ntap login-confirm\nwait 0.2\ntap complete-continue");

    const auto requests = server.awaitRequests(1);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].path, "POST /QLN_Firebase/connect.php");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    // The ë becomes its two UTF-8 bytes, C3 AB, and a space becomes %20. The characters &, = and +
    // must be escaped, because in a form they would split fields or be read as a space.
    EXPECT_EQ(requests[0].body, "usrnm=Zo%C3%AB%20%26%20x%3D1&email=z%2Bq%40example.com");
}

TEST(Servers, ThatHangStallNeitherTheGameNorItsExit) {
    TlsServer server([](const TlsServer::Request&) { return TlsServer::Reply{.hangs = true}; });
    auto game = std::make_unique<TestGame>(TestSetup{.settings = settingsFor(server)});
    completeABlock(*game);

    // Real time is measured, not game time, and it includes the destruction of the game while both
    // requests still hang. Waiting for either answer would pass the limit of ten seconds.
    const auto start = std::chrono::steady_clock::now();
    game->play("tap share-login\ntap login-confirm\nwait 1\nset FbDone int 3");
    // The hints reach 30 although the server has answered nothing, so payment does not wait for
    // it.
    game->play(kOpenSettingsInLevel + std::string(kLogIn) + "expect CurrentCheat 30");
    EXPECT_EQ(server.awaitRequests(2).size(), 2U);
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(SharePanel, LogsInFirstThenPostsAndPaysEachRewardOnce) {
    TestGame game;
    completeABlock(game);
    // Posting needs a login first; cancelling that login pays nothing and posts nothing.
    game.play("tap post-score\ntap login-cancel\nwait 3\nexpect CurrentCheat 10");
    EXPECT_THAT(game.takeEvents("post"), IsEmpty());

    game.play("tap share-login\ntap login-confirm\nwait 0.2\nexpect CurrentCheat 25\nexpect USERNAME Alex");
    game.play("expect-hidden share-logo\nexpect-hidden share-login\nexpect-shown complete-continue");
    EXPECT_THAT(game.takeEvents("post"), ElementsAre("me/photos"));

    game.play("wait 2\nexpect-hidden post-score\ntap share-logo\ntap share-logo\ntap share-screen");
    game.play("expect CurrentCheat 27\nexpect-hidden logo-reward");
    // Three taps make three posts, but the hints rise only from 25 to 27, since the second tap on
    // the logo is not paid again.
    EXPECT_EQ(game.takeEvents("post").size(), 3U);
}

TEST(SharePanel, ItsThanksFadeAfreshEachTime) {
    TestGame game;
    completeABlock(game);
    Node& thanks = game.engine().stage().named("share-thanks");
    // The second round needs the same 102 frames as the first, so showing the thanks must restart
    // the fade from its beginning.
    for (int showing = 0; showing < 2; ++showing) {
        thanks.show();
        game.play("frames 101\nexpect-shown share-thanks\nframes 1\nexpect-hidden share-thanks");
    }
}

TEST(ScreenshotShare, PaysEveryTimeThePictureCouldBeSaved) {
    TestGame game;
    const fs::path picture = game.dataFolder().path() / "cache/QLN.png";
    // Each saved picture pays 5 hints on top of the 10 at the start, and sharing again in the same
    // game pays again.
    for (const std::string hints : {"15", "20"}) {
        completeABlock(game);
        game.play("tap share\nexpect CurrentCheat " + hints + "\nexpect-hidden share");
        EXPECT_THAT(game.takeEvents("share"), ElementsAre(picture));
        EXPECT_EQ(game.find("system-card/message").text(), "Quillon");
        game.play("tap share-close");
    }
    EXPECT_THAT(readFile(picture).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(fs::status(picture).permissions(), fs::perms{0600});

    // A plain file now stands where the folder was, so the picture cannot be saved: the hints stay
    // at 20, the share button remains and no share card opens.
    fs::remove_all(picture.parent_path());
    game.dataFolder().write("cache", "a file in the folder's place");
    completeABlock(game);
    game.play("tap share\nexpect CurrentCheat 20\nexpect-shown share\nexpect-hidden share-close");
}

}  // namespace
}  // namespace quillon::test
