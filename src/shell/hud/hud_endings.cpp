// The level-failed and level-complete screens, and the ways on from them.

#include <utility>

#include "engine/engine.h"
#include "shell/adverts.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/progress.h"
#include "shell/scenes.h"
#include "shell/sounds.h"

namespace quillon {
namespace {

constexpr int kContinuePriceHints = 2;
// Takes effect only after a time-over: reloadScene stores it as the carried time.
constexpr float kSecondsAfterTimeOver = 500;

}  // namespace

void IngameHudHandling::wireEndings() {
    Fields& scene = fields();
    MSprites = scene.pictures("MSprites");
    wrongpanel = scene.object("wrongpanel");
    flunkPanel = scene.object("flunkPanel");
    Levelfailed = scene.object("Levelfailed");
    LevelCompleteref = scene.object("LevelCompleteref");
    CheatScreen = scene.object("CheatScreen");
    CreaditScreen = scene.object("CreaditScreen");

    on("TimeOver", &IngameHudHandling::showLevelFailed);
    on("OnCheatUse", &IngameHudHandling::OnCheatUse);
    on("OnLevelFailed", &IngameHudHandling::OnLevelFailed);
    on("OnLevelComplateplay", &IngameHudHandling::OnLevelComplateplay);
    on("OnLevelComplateplayclose", &IngameHudHandling::OnLevelComplateplayclose);
}

void IngameHudHandling::showLevelFailed() {
    flunkPanel->hide();
    // The delayed TimeOver event can come after a direct call, and must not play the sound again.
    if (Levelfailed->active()) return;
    Levelfailed->show();
    OnSoundPause();
    playSound(engine(), sound::kLevelFail);
}

void IngameHudHandling::OnCheatUse() {
    // With 1 hint in the balance nothing is spent: CheatScreen opens, and the lives and the stored
    // level stay as they are.
    if (!spendHints(store(), kContinuePriceHints)) return CheatScreen->show();
    Levelfailed->hide();
    // The stored level is not touched, so paying repeats the same level with full lives, where
    // OnLevelFailed falls back to a checkpoint.
    store().setInt(key::kLives, kFullLives);
    reloadScene();
}

void IngameHudHandling::OnLevelFailed() {
    // The exchange clears the flag, so the credits take the place of one reload and the next call
    // goes on as usual.
    if (std::exchange(isGameComplate, false)) return CreaditScreen->show();
    store().setInt(key::kLevel, checkpoint(storedLevel(store())));
    store().setInt(key::kLives, kFullLives);
    reloadScene();
}

void IngameHudHandling::OnLevelComplateplay() {
    // Without an advert there is nothing to wait for. Otherwise the scene is left only when
    // OnLevelComplateplayclose is called.
    if (advertsRemoved(store())) return OnLevelComplateplayclose();
    engine().mainCamera()->get<Interstitials>().ShowInterstitialButtonClicked();
}

void IngameHudHandling::OnLevelComplateplayclose() {
    if (std::exchange(isGameComplate, false)) return CreaditScreen->show();
    reloadScene();
}

void IngameHudHandling::reloadScene() {
    // Must be stored before the load, because start() takes the countdown from this key. After
    // lost lives alone the flag is clear, and the stored time stays.
    if (std::exchange(isTimeOver, false)) store().setFloat(key::kCarriedSeconds, kSecondsAfterTimeOver);
    isIQpause = false;
    engine().loadScene(kGameplayScene);
}

}  // namespace quillon
