/*
 * Runs login, profile lookup and picture posting for a panel of share buttons. A share asked for
 * while logged out raises its own flag and starts a login; a later update() sees the network
 * logged in and asks for the e-mail, and takeEmail() pays for the login and resumes the flagged
 * share. Alongside that, fblogin() starts a routine that stores the first name and e-mail and has
 * them sent on. Marks in the persisted store record the login and each payment, so they outlast
 * the panel.
 */
#include "services/social/facebookconnect.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "services/social/screenshot.h"
#include "services/social/social_keys.h"
#include "shell/hints.h"
#include "shell/progress.h"
#include "shell/scenes.h"

namespace quillon {
namespace {

constexpr int kLogoShareReward = 2;
constexpr int kScorePostReward = 5;
constexpr float kButtonsReturnSeconds = 2;
constexpr float kFadePerStep = 0.01F;

}  // namespace

void Facebookconnect::wire() {
    fbLoginButton1_ = fields().object("fbLoginButton1");
    // This field and logoRewardBadge may be absent from a scene. Their references are tested
    // before use, while the other fields are used untested.
    if (fields().has("fbLoginButton2")) fbLoginButton2_ = fields().object("fbLoginButton2");
    likeUsButton_ = fields().object("likeUsButton");
    if (fields().has("logoRewardBadge")) logoRewardBadge_ = fields().object("logoRewardBadge");
    s1_ = fields().object("s1");
    s2_ = fields().object("s2");
    keptOutOfPictures_ = {fields().object("s3"), fields().object("s4"), fields().object("s5"),
                          fields().object("s6")};

    on("fblogin", &Facebookconnect::fblogin);
    on("ShareOnFB", &Facebookconnect::ShareOnFB);
    on("ShareScoreOnFB", &Facebookconnect::ShareScoreOnFB);
    on("PostScoreOnFB", &Facebookconnect::PostScoreOnFB);
    on("ShowFbButton", &Facebookconnect::ShowFbButton);
    on("FbButtonDisplay", [this] { invoke("ShowFbButton", kButtonsReturnSeconds); });
    on("OnFBShare", [this] { shareLink(settings().get("sharedLink")); });
}

void Facebookconnect::onEnable() {
    if (engine().sceneName() == kMenuScene) connect();
}

void Facebookconnect::start() {
    if (!store().has(key::kFormEmail)) store().setString(key::kFormEmail, "");
    // This asks the persisted state, not the network, so the buttons can be hidden before any
    // connection is made.
    if (loggedIn(store())) hideLoginButtons();
    if (store().getInt(key::kLiked) == 0) likeUsButton_->hide();
    hideSpentOffers();
}

void Facebookconnect::update() {
    // The login is noticed by polling: fblogin() sets the mark, and the network's state shows when
    // the login has succeeded. Clearing the mark below keeps the next update() from asking for the
    // e-mail again.
    if (network().loggedIn() && store().getInt(key::kLoginStarted) == 1) {
        if (!emailFetched()) after(0, [this] { fetchEmail(); });
        store().setInt(key::kLoginStarted, 0);
    }
    hideSpentOffers();
}

void Facebookconnect::fblogin() {
    if (network().loggedIn()) {
        log::debug("AlreadyLoggedIn");
    } else {
        store().setInt(key::kLoginStarted, 1);
        logIn();
    }
    // This runs in both cases. After a fresh login request the routine waits until the network is
    // logged in; otherwise it can send its query at once.
    run(fetchProfile());
}

Routine Facebookconnect::fetchProfile() {
    while (!network().loggedIn()) co_await Wait{};
    query("/me?fields=first_name,last_name,email",
          [this](const GraphAnswer& answer) { takeProfile(answer); });
}

void Facebookconnect::takeProfile(const GraphAnswer& answer) {
    for (const auto& [field, label] : {std::pair{"first_name", "first name"},
                                       {"last_name", "last name"},
                                       {"id", "id"},
                                       {"email", "email"}}) {
        const auto value = answer.field(field);
        // One missing field ends the whole method, so a partial profile stores nothing and sends
        // nothing. Past the loop, the two fields dereferenced below are known to be present.
        if (!value) return;
        log::debug(std::string("Profile: ") + label + ": " + *value);
    }
    store().setString(key::kFormName, *answer.field("first_name"));
    store().setString(key::kFormEmail, *answer.field("email"));
    // The sender reads the name and e-mail from the store, so both are written before it is
    // started.
    firebaseInstance_->SendDataToFirebase();
    store().setInt(key::kLoginState, kLoggedIn);
    fbLoginButton1_->hide();
}

void Facebookconnect::fetchEmail() {
    query("me?fields=name", [](const GraphAnswer&) {});
    query("/me?fields=email", [this](const GraphAnswer& answer) { takeEmail(answer); });
}

void Facebookconnect::takeEmail(const GraphAnswer& answer) {
    if (answer.failed()) return log::debug("could not get email address");
    if (emailFetched()) return;
    payOnce(key::kLoginPaid, kLoginReward);
    store().setInt(key::kLoginState, kLoggedIn);
    hideLoginButtons();
    // At most one share is resumed, in this order. The resumed method passes through
    // readyToShare() again, which now finds the network logged in and lowers that share's flag.
    if (isFromNormalShare_) {
        ShareOnFB();
    } else if (isFromScoreShare_) {
        ShareScoreOnFB();
    } else if (isPostScoreShare_) {
        PostScoreOnFB();
    }
}

bool Facebookconnect::emailFetched() const {
    return store().getString(key::kEmailFetched) == "done";
}

void Facebookconnect::hideLoginButtons() {
    fbLoginButton1_->hide();
    if (fbLoginButton2_) fbLoginButton2_->hide();
}

bool Facebookconnect::readyToShare(bool& waiting) {
    // The caller's flag is set on each call, not only when a login is needed, so a share that goes
    // ahead also clears a request left from before.
    waiting = !network().loggedIn();
    if (waiting) fblogin();
    return !waiting;
}

void Facebookconnect::ShareOnFB() {
    if (!readyToShare(isFromNormalShare_)) return;
    // The logo fills the stage, and has gone again before the player can see it.
    Node& logo = engine().instantiate("GameLogo1", engine().stage());
    // The logo is part of the stage only between its creation and destroy(), so the picture has to
    // be taken here, with no wait in between.
    std::string png = screenshot(engine());
    logo.destroy();
    post(std::move(png), {{"message", settings().get("logoMessageLink")}});
    payOnce(key::kPictureShared, kLogoShareReward);
}

void Facebookconnect::ShareScoreOnFB() {
    if (readyToShare(isFromScoreShare_)) run(capture());
}

void Facebookconnect::PostScoreOnFB() {
    if (!readyToShare(isPostScoreShare_)) return;
    s1_->hide();
    s2_->hide();
    // This also marks the score offer as spent, which is why ShowFbButton() brings back s1 but not
    // s2 afterwards.
    payOnce(key::kScoreShared, kScorePostReward);
    log::debug("PostScore");
    run(capture());
}

Routine Facebookconnect::capture() {
    for (const Ref<Node>& object : keptOutOfPictures_) object->hide();
    // The routine gives way here with the objects hidden; they are shown again only after the
    // picture has been painted.
    co_await kEndOfFrame;
    post(screenshot(engine()));
    log::debug("Take ScreenShot");
    for (const Ref<Node>& object : keptOutOfPictures_) object->show();
    isFromScoreShare_ = false;
    isPostScoreShare_ = false;
}

void Facebookconnect::ShowFbButton() {
    s1_->show();
    s2_->show();
    // The line above shows s2 without looking at the store, so a spent offer has to be hidden
    // again here.
    hideSpentOffers();
}

void Facebookconnect::hideSpentOffers() {
    if (store().getInt(key::kScoreShared) == 1) s2_->hide();
    if (logoRewardBadge_ && store().getInt(key::kPictureShared) != 0) logoRewardBadge_->hide();
}

void Facebookconnect::post(std::string png, std::map<std::string, std::string> textFields) {
    network().post({.path = "me/photos",
                    .fileField = "image",
                    .fileName = "InteractiveConsole.png",
                    .png = std::move(png),
                    .textFields = std::move(textFields)});
    node().cue("posted");
}

void Facebookconnect::payOnce(std::string_view paidKey, int hints) {
    // The mark is both the test and the record: 0 pays and becomes 1, and from then on the call
    // does nothing. hideSpentOffers() reads the marks of the two share rewards.
    if (store().getInt(paidKey) != 0) return;
    addHints(store(), hints);
    store().setInt(paidKey, 1);
}

void FbShareTextHandel::update() {
    if (node().opacity > 0) {
        // The step is per update, not per second: from 1, about 100 updates reach 0, and the one
        // after that hides the object. The clamp keeps the last step from going below 0.
        node().opacity = std::max(node().opacity - kFadePerStep, 0.0F);
    } else {
        node().hide();
    }
}

}  // namespace quillon
