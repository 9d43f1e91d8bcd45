// The hint packs, the bonus video and the level skip.

#include <utility>

#include "engine/engine.h"
#include "platform/log.h"
#include "shell/adverts.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/progress.h"

namespace quillon {
namespace {

// Counted from the moment the skip is granted, not from the press that confirms it.
constexpr float kSkipDelaySeconds = 1.5F;

}  // namespace

void IngameHudHandling::wireOffers() {
    Fields& scene = fields();
    Ms3Cheat = scene.object("Ms3Cheat");
    Ms11Cheat = scene.object("Ms11Cheat");
    After3IQPopupScreenRef = scene.object("After3IQPopupScreenRef");
    After3IQGetCheatsPopup = scene.object("After3IQGetCheatsPopup");
    After3IQGetCheatsPopupText = scene.object("After3IQGetCheatsPopupText");
    SkipIQPopupRef = scene.object("SkipIQPopupRef");

    on("NoThanks", &IngameHudHandling::NoThanks);
    on("ClickBonusCheats", &IngameHudHandling::ClickBonusCheats);
    on("OkOpenGetCheatsPopup", [this] {
        // The exchange empties the pending bonus as it is credited, so a second press adds 0
        // hints.
        addHints(store(), std::exchange(After3IQGetBonusCheats, 0));
        After3IQGetCheatsPopup->hide();
        NoThanksAfter3IQPopup();
    });
    on("NoThanksAfter3IQPopup", &IngameHudHandling::NoThanksAfter3IQPopup);
    on("OnSkipButton", [this] {
        openModal();
        SkipIQPopupRef->cue("skip-offered");
    });
    on("NoSkipIQButton", &IngameHudHandling::closeModal);
    on("YesSkipIQButton", &IngameHudHandling::YesSkipIQButton);
}

void IngameHudHandling::ClickBonusCheats() {
    engine().mainCamera()->get<BonusVideos>().ShowRewardedVideoButtonClicked();
    log::debug("show ads RewardedVideo");
    // The stored level is the one still to be answered, so the bonus belongs to the one before:
    // with 4 stored, the mark goes under After3LevelPopup, provided that offersBonus(3) holds.
    const int answered = storedLevel(store()) - 1;
    if (offersBonus(answered)) store().setInt(key::bonusTaken(answered), 1);
}

void IngameHudHandling::NoThanksAfter3IQPopup() {
    After3IQPopupScreenRef->hide();
    reloadScene();
}

// The count is only shown here. What OkOpenGetCheatsPopup credits comes from
// After3IQGetBonusCheats, so whoever calls this has to keep the two equal.
void IngameHudHandling::aftervideowatch(int cheatscollect) {
    After3IQGetCheatsPopup->show();
    After3IQGetCheatsPopupText->setText(hintsReceivedText(std::to_string(cheatscollect)));
}

void IngameHudHandling::YesSkipIQButton() {
    // The flag stays set until skipLevel clears it. A second press in between would ask for
    // another advert or start another skipLevel.
    if (std::exchange(SkipIqVideoPlay, true)) return;
    SkipIQPopupRef->cue("skip-pending");
    // Without adverts the skip is granted at once; otherwise it waits for a call of
    // aftervideowatchSkipIQ.
    if (advertsRemoved(store())) return aftervideowatchSkipIQ();

    auto& adverts = engine().mainCamera()->get<RewardedAdverts>();
    adverts.ShowRewardedAd();
    adverts.CreateAndLoadRewardedAd();
}

// Runs as a routine, so the game goes on during the wait. The level is therefore looked up
// afterwards, when it may have been answered, failed or removed.
Routine IngameHudHandling::skipLevel() {
    co_await Wait{kSkipDelaySeconds};
    SkipIQPopupRef->hide();
    // Cleared before the early exit below, so that a skip that comes to nothing does not block
    // later ones.
    SkipIqVideoPlay = false;
    closeModal();

    // A level that has answered itself meanwhile has stored the next one, and leaves by its own exit.
    CurrentLevel* level = currentLevel();
    if (!level || level->answered() || failed()) co_return;
    // Stored first, because CompleteLevelAns places whatever level the store names: a skip at 12
    // stores 13 and then shows it.
    store().setInt(key::kLevel, level->number() + 1);
    level->CompleteLevelAns();
    // Until a first answer no time is stored, and the next scene load would start with none.
    if (store().getFloat(key::kCarriedSeconds) <= 0) store().setFloat(key::kCarriedSeconds, CounterTime);
}

}  // namespace quillon
