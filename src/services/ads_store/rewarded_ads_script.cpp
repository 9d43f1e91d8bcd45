#include "services/ads_store/rewarded_ads_script.h"

#include "engine/engine.h"
#include "services/ads_store/advert_basics.h"
#include "services/ads_store/video_cooldown.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"

namespace quillon {
namespace {

constexpr int kVideoHints = 3;
constexpr int kLeastBonusHints = 5;
constexpr int kMostBonusHints = 9;

}  // namespace

int drawBonus(Random& random) {
    return random.between(kLeastBonusHints, kMostBonusHints);
}

void RewardedAdsScript::wire() {
    Fields& scene = fields();
    if (scene.has("hudRef")) {
        hudRef = scene.object("hudRef").get<IngameHudHandling>();
        successPanel_ = scene.object("GamePlaySuccessfullyThreeCheatsPanel");
        threeHintButtons_ = {scene.object("GamePlayLevelCompleteScreen3CheatsButton"),
                             scene.object("GamePlayPauseScreen3CheatsButton"),
                             scene.object("GamePlayLevelLevelFailScreen3CheatsButton"),
                             scene.object("GamePlayCheatScreen3CheatsButton")};
        on("GameplayGetThreeCheats", &RewardedAdsScript::getThreeHints);
    } else {
        successPanel_ = scene.object("MainMenuSuccessfullyThreeCheatsPanel");
        threeHintButtons_ = {scene.object("MainMenuHomeScreen3CheatsButton"),
                             scene.object("MainMenuCheatScreen3CheatsButton")};
        on("MainMenuGetThreeCheats", &RewardedAdsScript::getThreeHints);
    }
}

void RewardedAdsScript::start() {
    network_.initialise(settings_.get("advertAppId"));
    CreateAndLoadRewardedAd();
}

void RewardedAdsScript::AdsTimerFunction() {
    const auto ready = VideoCooldown(store()).advance(engine().platform().clock.now());
    if (!ready) return;
    for (const Ref<Node>& button : threeHintButtons_) button->interactable = *ready;
}

void RewardedAdsScript::CreateAndLoadRewardedAd() {
    rewardedAd = network_.createRewardedVideo(settings_.get("rewardedUnitId"), CreateAdRequest());
    rewardedAd->load({.loaded = logged("HandleRewardedAdLoaded"),
                      .failed = loggedWithMessage("HandleRewardedAdFailedToLoad")});
}

void RewardedAdsScript::getThreeHints() {
    VideoCooldown(store()).restart();
    showVideo(Purpose::ThreeHints);
    CreateAndLoadRewardedAd();
}

void RewardedAdsScript::ShowRewardedAd() {
    showVideo(Purpose::Skip);
}

/// The purpose travels with the showing, so a request that shows nothing leaves nothing pending.
void RewardedAdsScript::showVideo(Purpose purpose) {
    if (!rewardedAd->isLoaded()) {
        log::debug("Rewarded ad is not ready yet");
        return goOnWithSkip();
    }
    const auto closed = [purpose, &saved = store(), script = Ref(*this)] {
        // Paid even if the scene has gone meanwhile.
        if (purpose == Purpose::ThreeHints) {
            addHints(saved, kVideoHints);
            VideoCooldown(saved).restart();
        }
        if (script) script->HandleRewardedAdClosed(purpose);
    };
    const auto failed = whileAlive([this](const std::string& message) {
        loggedWithMessage("HandleRewardedAdFailedToShow")(message);
        goOnWithSkip();
    });
    rewardedAd->show({.opened = logged("HandleRewardedAdOpening"),
                      .rewarded = logReward,
                      .closed = closed,
                      .failed = failed});
}

void RewardedAdsScript::HandleRewardedAdClosed(Purpose purpose) {
    if (purpose == Purpose::ThreeHints) {
        successPanel_->show();
    } else {
        goOnWithSkip();
    }
}

void RewardedAdsScript::goOnWithSkip() {
    if (hudRef && hudRef->SkipIqVideoPlay) hudRef->aftervideowatchSkipIQ();
}

void RewardedAdsScript::OnLevelCompleteClick() {
    hudRef->OnLevelComplateplayclose();
}

void RewardedAdsScript::afterBonusvideowatch() {
    hudRef->After3IQGetBonusCheats = drawBonus(engine().platform().random);
    hudRef->aftervideowatch(hudRef->After3IQGetBonusCheats);
}

}  // namespace quillon
