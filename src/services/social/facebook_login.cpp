/*
 * Takes the player from a login event to a stored profile, a cloud record and a reward of hints. A
 * successful login schedules GetMailIDButton, whose query ends in graphCallback(), and that does
 * the rest in one pass. The persisted store links the steps: the answer is written there first,
 * and both the labels and the cloud record are then filled from it. Because of this, start() can
 * show a profile kept from an earlier run without asking the network.
 */
#include "services/social/facebook_login.h"

#include "engine/engine.h"
#include "platform/log.h"
#include "services/social/social_keys.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/menu/splash_script.h"
#include "shell/pages.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr float kProfileDelaySeconds = 1;

}  // namespace

void FacebookLogin::wire() {
    nameText_ = fields().object("name_base");
    emailText_ = fields().object("email_base");
    canvasref_ = fields().object("canvasref");
    on("OnFBLogin", [this] { logIn([this] { AuthCallback(); }); });
    on("Logout", [this] { network().logOut(); });
    on("GetMailIDButton", &FacebookLogin::GetMailIDButton);
    on("OnFBShare", [this] { shareLink(storePageAddress(settings())); });
    connect();
}

void FacebookLogin::start() {
    Node* holder = engine().stage().findIf([](const Node& each) { return each.component<FirebaseTest>(); });
    if (holder) cloudRecord_ = holder->get<FirebaseTest>();
    showProfile();
}

void FacebookLogin::AuthCallback() {
    // The routine is named by a string, which has to match the event name bound in wire().
    invoke("GetMailIDButton", kProfileDelaySeconds);
    store().setString(key::kHasLoggedIn, "true");
    store().flush();
}

void FacebookLogin::GetMailIDButton() {
    query("/me?fields=id,name,email", [this](const GraphAnswer& answer) { graphCallback(answer); });
}

void FacebookLogin::graphCallback(const GraphAnswer& answer) {
    if (answer.failed()) return log::debug("could not get the profile: " + answer.error);
    // A field that the answer lacks leaves the value stored earlier in place.
    if (const auto name = answer.field("name")) store().setString(key::kRecordName, *name);
    if (const auto email = answer.field("email")) store().setString(key::kRecordEmail, *email);
    showProfile();
    // updatevalue() takes the name and e-mail from the store, so it has to follow the two writes
    // above.
    cloudRecord_->updatevalue();
    addHints(store(), kLoginReward);
    store().setInt(key::kLoginState, kLoggedIn);
    hideLoginButtons();
}

void FacebookLogin::showProfile() {
    if (store().has(key::kRecordName)) nameText_->setText(store().getString(key::kRecordName));
    if (store().has(key::kRecordEmail)) emailText_->setText(store().getString(key::kRecordEmail));
}

void FacebookLogin::hideLoginButtons() {
    // The canvas may belong to the game or to the menu, and each has its own buttons. With neither
    // component on it, nothing is hidden.
    if (const auto* hud = canvasref_->component<IngameHudHandling>()) {
        hud->GamePlaySettingFBLogin->hide();
    } else if (const auto* menu = canvasref_->component<SplashScript>()) {
        menu->fbLoginPopup->hide();
        menu->HomeFBLogin->hide();
        menu->MainMenuSettingFBLogin->hide();
    }
}

}  // namespace quillon
