/*
 * Wraps the social network for the components built on it: start-up, login, queries and link
 * sharing. Answers to logins and queries pass through whileAlive(), because their handlers use the
 * component that asked. The start-up and share handlers hold no component and are passed
 * unwrapped. FBLogin at the end is the plainest user of these calls, binding three events to them.
 */
#include "services/social/social_component.h"

#include <utility>

#include "engine/engine.h"
#include "platform/log.h"

namespace quillon {
namespace {

void InitCallback(SocialNetwork& network) {
    if (network.initialised()) network.activateApp();
    log::debug(network.initialised() ? "Facebook SDK initialized" : "Failed to Initialize the Facebook SDK");
}

void OnHideGame(Engine& engine, bool isGameShown) {
    // A scale of 0 stops the game's time while the network covers the game, and 1 sets it going
    // again.
    engine.setTimeScale(isGameShown ? 1 : 0);
}

void ShareCallback(const ShareAnswer& answer) {
    if (answer.cancelled || !answer.error.empty()) {
        log::debug("ShareLink Error: " + answer.error);
    } else {
        log::debug(answer.postId.empty() ? "ShareLink success!" : answer.postId);
    }
}

}  // namespace

void SocialComponent::connect() {
    if (network_.initialised()) return network_.activateApp();
    // The network keeps these for the whole run, so they must not lean on this component.
    network_.initialise([&network = network_] { InitCallback(network); },
                        [&engine = engine()](bool isGameShown) { OnHideGame(engine, isGameShown); });
}

void SocialComponent::logIn(std::function<void()> succeeded) {
    auto answered = [this, succeeded = std::move(succeeded)](const LoginAnswer& answer) {
        // Success is judged by the network's own state, not by the answer, so a cancelled login
        // stops here without calling `succeeded`.
        const bool loggedIn = network_.loggedIn();
        log::debug(std::string("Is user loged in with FB or not.....!") + (loggedIn ? "true" : "false"));
        if (!loggedIn) return log::debug("User cancelled login");
        log::debug(answer.userId);
        for (const std::string& permission : answer.permissions) log::debug(permission);
        // The callback is optional, and calling an empty std::function would throw.
        if (succeeded) succeeded();
    };
    network_.logIn({"public_profile", "email"}, whileAlive(std::move(answered)));
}

void SocialComponent::query(const std::string& path, std::function<void(const GraphAnswer&)> answered) {
    network_.query(path, whileAlive(std::move(answered)));
}

void SocialComponent::shareLink(const std::string& link) {
    network_.shareLink(link, ShareCallback);
}

void FBLogin::wire() {
    on("OnFBLogin", [this] { logIn(); });
    on("OnFBLogout", [this] { network().logOut(); });
    on("OnFBShare", [this] { shareLink(settings().get("sharedLink")); });
    connect();
}

}  // namespace quillon
