/*
 * Shows the first network's rewarded videos and pays three hints for them, or lets a skip go
 * ahead. A button sets a pending flag and shows the loaded video; when it closes, that flag
 * decides between paying the hints and going on without them. Every update also advances the
 * stored cooldown and switches the three-hint buttons to match. Interstitials have their own pair
 * of events, and two public methods pass the outcome of the second network's adverts on to the
 * HUD.
 */
#include "services/ads_store/rewarded_ads_script.h"

#include "engine/engine.h"
#include "platform/log.h"
#include "services/ads_store/advert_basics.h"
#include "services/ads_store/video_cooldown.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"

namespace quillon {
namespace {

constexpr int kVideoHints = 3;
constexpr int kLeastBonusHints = 5;
constexpr int kMostBonusHints = 9;
constexpr const char* kVideoReports = "HandleRewardedAd";
constexpr const char* kInterstitialReports = "HandleInterstitial";

// Needs only the store, so that a video which outlasts its scene can still be paid for.
void payThreeHints(Store& store) {
    addHints(store, kVideoHints);
    VideoCooldown(store).restart();
}

}  // namespace

int drawBonus(Random& random) {
    return random.between(kLeastBonusHints, kMostBonusHints);
}

void RewardedAdsScript::wire() {
    Fields& scene = fields();
    // A scene with a `hudRef` field is taken for gameplay, and one without for the menu; each has
    // its own panel, buttons and event.
    if (scene.has("hudRef")) {
        hudRef = scene.object("hudRef").get<IngameHudHandling>();
        successPanel_ = scene.object("GamePlaySuccessfullyThreeCheatsPanel");
        threeHintButtons_ = {scene.object("GamePlayLevelCompleteScreen3CheatsButton"),
                             scene.object("GamePlayPauseScreen3CheatsButton"),
                             scene.object("GamePlayLevelLevelFailScreen3CheatsButton"),
                             scene.object("GamePlayCheatScreen3CheatsButton")};
        on("GameplayGetThreeCheats", [this] { requestThreeHints(gameplayrewardthreecheats); });
    } else {
        successPanel_ = scene.object("MainMenuSuccessfullyThreeCheatsPanel");
        threeHintButtons_ = {scene.object("MainMenuHomeScreen3CheatsButton"),
                             scene.object("MainMenuCheatScreen3CheatsButton")};
        on("MainMenuGetThreeCheats", [this] { requestThreeHints(mainmenurewardthreecheats); });
    }
    on("RequestInterstitial", &RewardedAdsScript::RequestInterstitial);
    on("ShowInterstitial", &RewardedAdsScript::ShowInterstitial);
}

void RewardedAdsScript::start() {
    network_.setPausesGameUnderAdverts(true);
    network_.initialise(settings_.get("advertAppId"));
    // `ShowRewardedAd` dereferences `rewardedAd`, so the first video is created here.
    CreateAndLoadRewardedAd();
}

void RewardedAdsScript::AdsTimerFunction() {
    const auto ready = VideoCooldown(store()).advance(engine().platform().clock.now());
    // No value means that no start time can be read, and the buttons then keep the state they
    // have. That differs from a value of false, which disables them.
    if (!ready) return;
    for (const Ref<Node>& button : threeHintButtons_) button->interactable = *ready;
}

void RewardedAdsScript::CreateAndLoadRewardedAd() {
    rewardedAd = network_.createRewardedVideo(settings_.get("rewardedUnitId"), CreateAdRequest());
    rewardedAd->load(loggedLoad(kVideoReports));
}

void RewardedAdsScript::requestThreeHints(bool& pending) {
    // The flag must be set before the show, which copies it into the `closed` report.
    pending = true;
    // The wait begins with the request, so the next update disables the buttons; paying the hints
    // restarts it.
    VideoCooldown(store()).restart();
    ShowRewardedAd();
    CreateAndLoadRewardedAd();
}

void RewardedAdsScript::ShowRewardedAd() {
    if (!rewardedAd->isLoaded()) {
        log::debug("Rewarded ad is not ready yet");
        return goOnWithoutHints();
    }
    ShowReports reports = loggedShow(kVideoReports);
    // `owed` is copied now because the flags vanish with the component. While the script lives,
    // its own flags decide instead.
    reports.closed = [script = Ref(*this), &saved = store(), owed = threeHintsPending()] {
        if (script) return script->HandleRewardedAdClosed();
        // The scene has gone meanwhile, and the hints are all that is left to give.
        if (owed) payThreeHints(saved);
    };
    // The default logger is captured before the assignment replaces it. A failed video owes no
    // hints, so nothing has to happen once the component is gone.
    reports.failed = whileAlive([this, logFailure = reports.failed](const std::string& message) {
        logFailure(message);
        goOnWithoutHints();
    });
    rewardedAd->show(reports);
}

void RewardedAdsScript::HandleRewardedAdClosed() {
    // With no three-hint request pending, the video was watched for something else, such as a
    // skip.
    if (!threeHintsPending()) return goOnWithoutHints();
    mainmenurewardthreecheats = gameplayrewardthreecheats = false;
    payThreeHints(store());
    successPanel_->show();
}

void RewardedAdsScript::goOnWithoutHints() {
    mainmenurewardthreecheats = gameplayrewardthreecheats = false;
    if (hudRef && hudRef->SkipIqVideoPlay) hudRef->aftervideowatchSkipIQ();
}

void RewardedAdsScript::RequestInterstitial() {
    interstitial_ = network_.createInterstitial(settings_.get("interstitialUnitId"), CreateAdRequest());
    interstitial_->load(loggedLoad(kInterstitialReports));
}

void RewardedAdsScript::ShowInterstitial() {
    if (interstitial_) showIfLoaded(*interstitial_, loggedShow(kInterstitialReports));
}

// This and the next method use `hudRef` directly, so they are for gameplay scenes only.
void RewardedAdsScript::OnLevelCompleteClick() {
    hudRef->OnLevelComplateplayclose();
}

void RewardedAdsScript::afterBonusvideowatch() {
    hudRef->After3IQGetBonusCheats = drawBonus(engine().platform().random);
    hudRef->aftervideowatch(hudRef->After3IQGetBonusCheats);
}

}  // namespace quillon
