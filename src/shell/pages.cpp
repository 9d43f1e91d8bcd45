/*
 * Pays hints for visits to the game's web pages and opens them on the device. rate() and like()
 * add to the store first and then go through open(), which shows a notice instead when the
 * settings give no address.
 */
#include "shell/pages.h"

#include "platform/log.h"
#include "shell/hints.h"
#include "shell/keys.h"

namespace quillon {
namespace {

constexpr int kRatingHints = 10;
constexpr int kLikeHints = 3;

}  // namespace

std::string storePageAddress(const Settings& settings) {
    const std::string host = settings.get("storeHost");
    return host.empty() ? "" : "https://" + host + "/store/apps/details?id=com.corvanta.vexlo";
}

void Pages::open(const std::string& address, const std::string& page) {
    if (address.empty()) return cards_.notice("This copy of the game has no " + page + " to open.");
    device_.openUrl(address);
}

void Pages::openStorePage() {
    open(storePageAddress(settings_), "store page");
}

void Pages::rate() {
    addHints(store_, kRatingHints);
    openStorePage();
}

void Pages::like(Node& button) {
    log::debug("EnterLikeFB");
    if (store_.getInt(key::kLiked) != 0) return;
    log::debug("ExitLikeFB");
    addHints(store_, kLikeHints);
    // Ends later calls at the check above; SplashScript::start() reads the same flag to disable
    // the button.
    store_.setInt(key::kLiked, 1);
    button.hide();
    open(settings_.get("socialPage"), "fan page");
}

}  // namespace quillon
