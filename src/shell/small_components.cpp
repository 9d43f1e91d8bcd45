/*
 * Holds the short behaviours of several small panels and scenes, independent of one another. Some
 * advance a little on every update, some act when their node is enabled, and others answer named
 * events, for instance by loading a scene.
 */
#include "shell/small_components.h"

#include <stdexcept>

#include "engine/engine.h"
#include "platform/log.h"
#include "shell/adverts.h"
#include "shell/scenes.h"

namespace quillon {
namespace {

constexpr float kSpinnerDegreesPerStep = 1;
constexpr float kDeclineDelaySeconds = 3;
constexpr int kDeclineButtonChild = 4;
// Going from 1 at the top to 0 takes 1 / 0.001 = 1000 updates, so the speed follows the update
// rate.
constexpr float kCreditsSharePerStep = 0.001F;

}  // namespace

void LoadingPopUp::update() {
    node().rotation += kSpinnerDegreesPerStep;
}

void LoadingPopUp::PlayAudio() {
    // A stage without an AudioSource node is left as it is; where there is one, its first child
    // must carry the component.
    if (Node* music = engine().stage().find("AudioSource")) music->child(0).get<AudioSource>().pause();
}

void NothanksButton::wire() {
    on("Btn", [this] { engine().loadScene(kGameplayScene); });
}

Routine NothanksButton::revealLater() {
    co_await Wait{kDeclineDelaySeconds};
    node().child(kDeclineButtonChild).show();
}

void PanelRequest::onEnable() {
    log::debug("PrintOnEnable: script was enabled");
    engine().mainCamera()->get<Interstitials>().LoadInterstitialButtonClicked();
}

void CreditsRoll::update() {
    cr_->setPosition(cr_->position() - Vec2{0, kCreditsSharePerStep});
}

void RateUsHandle::wire() {
    if (fields().has("RateUsScreen")) fields().object("RateUsScreen");
    on("OnRateUsButton", [] {});
}

void Controller::wire() {
    int index = 0;
    for (const char* name : {"MainSceneLoad", "NotificationLoad", "FirebaseAnalyticsLoad", "GameLoad"}) {
        // The capture copies index as each handler is made, so the names load scenes 0, 1, 2 and 3
        // in list order.
        on(name, [this, scene = index++] {
            try {
                engine().loadScene(scene);
            } catch (const std::runtime_error& absent) {
                log::error(absent.what());
            }
        });
    }
}

}  // namespace quillon
