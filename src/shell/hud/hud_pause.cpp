// The pause screen, and what is reached from it: home, the settings, rating and liking.

#include "engine/engine.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/menu/menu_return.h"
#include "shell/pages.h"
#include "shell/progress.h"
#include "shell/scenes.h"
#include "shell/sound_settings.h"

namespace quillon {
namespace {

constexpr int kTimeChildOfPauseScreen = 3;

}  // namespace

void IngameHudHandling::wirePause() {
    Fields& scene = fields();
    PauseScreenRef = scene.object("PauseScreenRef");
    pauseCheatBox = scene.object("pauseCheatBox");
    SettingScreenRef = scene.object("SettingScreenRef");
    GamePlaySettingFBLogin = scene.object("GamePlaySettingFBLogin");
    rateUsPanel = scene.object("rateUsPanel");
    likeUsButton = scene.object("likeUsButton");
    RemoveAdsButton = scene.object("RemoveAdsButton");

    on("OnPauseButton", &IngameHudHandling::OnPauseButton);
    on("OnPlayButton", [this] {
        closeModal();
        OnSoundPlay();
    });
    on("OnHomeLevel", [this] {
        menuReturn_.isMenu = true;
        engine().loadScene(kMenuScene);
    });
    on("OnSettingsButtonPressed", [this] { GamePlaySettingFBLogin->setActive(!loggedIn(store())); });
    // The button's own binding opens the shop.
    on("OnCartButtonPressed", [] {});
    wireSoundToggles(*this, *Musicref, [this] { return isIQpause; });

    on("OnStarRateUs", &IngameHudHandling::OnStarRateUs);
    on("OnRateUSButton", [this] {
        store().setInt(key::kRated, 1);
        pages_.rate();
    });
    on("OnRateUSButtonPressed", [this] { pages_.rate(); });
    on("LikeUsOnFB", [this] { pages_.like(*likeUsButton); });
}

void IngameHudHandling::OnPauseButton() {
    openModal();
    // Where the countdown has not ticked yet, the stored text is missing or that of another run.
    PauseScreenRef->child(kTimeChildOfPauseScreen).child(0).setText(timerTextRef->text());
    OnSoundPause();
}

void IngameHudHandling::OnStarRateUs() {
    if (store().getInt(key::kRated) == 0) {
        rateUsPanel->show();
    } else {
        pages_.openStorePage();
    }
}

}  // namespace quillon
