/*
 * Imitates logins, profile queries, photo posts and link sharing with cards, notices and one fixed
 * profile. `granted_` is the whole login state: a login fills it with permissions, `query` reads
 * it to decide what may be told, and an empty list means logged out. Logins and link sharing cover
 * the game through `overlay`, which calls `gameShown_` around the card. `initialise` has to come
 * before `logIn`, which otherwise gives an empty answer.
 */
#include "platform/standins/test_social_network.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/log.h"
#include "platform/private_files.h"

namespace quillon {
namespace {

constexpr const char* kUserId = "test-user";
constexpr const char* kEmail = "email";

// The values are places in the button list of `logIn`, so the two must keep the same order.
enum LoginButton { kWithEmail, kWithoutEmail, kCancel };

}  // namespace

TestSocialNetwork::TestSocialNetwork(Profile profile, std::filesystem::path album, const Device& device,
                                     Cards& cards, Reports& reports, Journal& journal)
    : profile_(std::move(profile)),
      album_(std::move(album)),
      device_(device),
      cards_(cards),
      reports_(reports),
      journal_(journal) {}

void TestSocialNetwork::initialise(std::function<void()> done, std::function<void(bool)> gameShown) {
    gameShown_ = std::move(gameShown);
    reports_.post(std::move(done));
}

void TestSocialNetwork::activateApp() {
    log::debug("test social network: the app is active");
}

void TestSocialNetwork::logIn(std::vector<std::string> readPermissions,
                              std::function<void(const LoginAnswer&)> answered) {
    if (!initialised()) {
        reports_.post([answered] { answered({}); });
        return;
    }
    overlay({.title = "Test login",
             .message = "Continue as " + profile_.name() + " (" + profile_.email +
                        ")?\nThis is a made-up profile. No real account is used.",
             .buttons = {{"login-confirm", "Log in"},
                         {"login-without-email", "Without e-mail"},
                         {"login-cancel", "Cancel"}},
             .chosen = [this, asked = std::move(readPermissions), answered](int button) {
                 // The new permissions replace those of an earlier login, and a cancel clears them
                 // too. For example, public_profile and email asked for, with the second button
                 // chosen, leave public_profile: still a login, but `fieldsFor` then withholds the
                 // address.
                 granted_ = asked;
                 if (button == kWithoutEmail) std::erase(granted_, kEmail);
                 if (button == kCancel) logOut();
                 answered(loggedIn() ? LoginAnswer{kUserId, granted_} : LoginAnswer{});
             }});
}

void TestSocialNetwork::query(const std::string& path, std::function<void(const GraphAnswer&)> answered) {
    GraphAnswer answer{.result = GraphAnswer::Result{}};
    // The login is checked first because `online` puts up a notice when the network is away, which
    // a player who is not logged in need not see.
    if (!loggedIn()) {
        answer.error = "not logged in";
    } else if (!online()) {
        answer.error = "no network";
    } else {
        answer.result = fieldsFor(path);
    }
    reports_.post([answered = std::move(answered), answer = std::move(answer)] { answered(answer); });
}

// Reads the comma-separated names after the first '='. For "me?fields=id,name,email" the result
// has the id and the name, and the email only if it was granted. A path without '=' is read as a
// list from its start, since npos + 1 wraps to 0.
GraphAnswer::Result TestSocialNetwork::fieldsFor(const std::string& path) const {
    GraphAnswer::Result known{
        {"name", profile_.name()}, {"first_name", profile_.firstName}, {"last_name", profile_.lastName}};
    if (std::ranges::count(granted_, kEmail) > 0) known[kEmail] = profile_.email;

    GraphAnswer::Result result{{"id", kUserId}};
    std::istringstream wanted(path.substr(path.find('=') + 1));
    // `extract` gives an empty node for a name that is unknown or already taken, and inserting
    // that does nothing, so unknown and repeated fields drop out.
    for (std::string field; std::getline(wanted, field, ',');) result.insert(known.extract(field));
    return result;
}

void TestSocialNetwork::post(const PhotoPost& photo) {
    if (!loggedIn() || !online()) return;
    journal_.record({"post", photo.path});
    const auto file = album_ / photo.fileName;
    std::string outcome = "Test post: nothing is sent.";
    // The notice mentions the picture only once it has been written; the journal has its entry
    // either way.
    if (writePrivateFile(file, photo.png)) outcome += " The picture is kept as " + photo.fileName + ".";
    cards_.notice(outcome);
}

void TestSocialNetwork::shareLink(const std::string& link, std::function<void(const ShareAnswer&)> answered) {
    if (link.empty()) {
        cards_.notice("This copy of the game has no link to share.");
        reports_.post([answered] { answered({.error = "there is no link"}); });
        return;
    }
    overlay({.title = "Test share",
             .message = "Nothing is sent. Your friends would get this link:\n" + link,
             .buttons = {{"share-close", "Close"}},
             .chosen = [answered](int) { answered({}); }});
}

// Wraps the card's own `chosen`, which is moved out before it is replaced. The game is shown again
// before the answer runs, so an answer that opens another overlay leaves the game hidden, as it
// should be.
void TestSocialNetwork::overlay(Card card) {
    if (gameShown_) gameShown_(false);
    card.chosen = [this, chosen = std::move(card.chosen)](int button) {
        if (gameShown_) gameShown_(true);
        chosen(button);
    };
    cards_.show(std::move(card));
}

bool TestSocialNetwork::online() {
    const bool reachable = device_.networkReachable();
    if (!reachable) cards_.notice("The social network cannot be reached. Check your connection.");
    return reachable;
}

}  // namespace quillon
