/*
 * Runs the second network: one component starts it and reports background changes, the other two
 * show its interstitials and its bonus videos. The outcome of the level-complete advert and of the
 * bonus video goes to the `RewardedAdsScript` on the main camera, which passes it to the HUD. The
 * demand-only adverts have their own load and show events, and their reports are just logged.
 */
#include "services/ads_store/second_network_scripts.h"

#include <utility>

#include "engine/engine.h"
#include "platform/log.h"
#include "services/ads_store/advert_basics.h"
#include "services/ads_store/rewarded_ads_script.h"
#include "shell/hints.h"

namespace quillon {
namespace {

constexpr const char* INTERSTITIAL_INSTANCE_ID = "0";
constexpr const char* REWARDED_INSTANCE_ID = "0";

// Looked up at each use, because the script belongs to its scene and a new scene brings another.
RewardedAdsScript& controller(Engine& engine) {
    return engine.mainCamera()->get<RewardedAdsScript>();
}

}  // namespace

void AdNetworkStartScript::start() {
    network_.validateIntegration();
    network_.initialise(settings_.get("secondNetworkAppKey"));
}

void AdNetworkStartScript::update() {
    const bool paused = engine().platform().device.inBackground();
    // The exchange stores the new state and yields the old one, so the network hears only of
    // changes: going from false to true sends one call, and further updates at true send none.
    if (std::exchange(paused_, paused) != paused) network_.setApplicationPaused(paused);
}

void ShowInterstitialScript::wire() {
    // The events capture the network's advert itself and not this component, so the network has to
    // keep it alive.
    FullScreenAdvert& advert = network_.demandOnlyInterstitial(INTERSTITIAL_INSTANCE_ID);
    on("LoadDemandOnlyInterstitial", [&advert] { advert.load(loggedLoad("DemandOnlyInterstitial")); });
    on("ShowDemandOnlyInterstitial",
       [&advert] { showIfLoaded(advert, loggedShow("DemandOnlyInterstitial")); });
}

void ShowInterstitialScript::LoadInterstitialButtonClicked() {
    network_.interstitial().load(loggedLoad("InterstitialAd"));
}

void ShowInterstitialScript::ShowInterstitialButtonClicked() {
    ShowReports reports = loggedShow("InterstitialAd");
    reports.closed = whileAlive([this] { InterstitialAdClosedEvent(); });
    // The level-complete step follows when the advert closes, or right away if none is loaded,
    // since `closed` will not come then.
    if (!showIfLoaded(network_.interstitial(), reports)) controller(engine()).OnLevelCompleteClick();
}

void ShowInterstitialScript::InterstitialAdClosedEvent() {
    controller(engine()).OnLevelCompleteClick();
}

void ShowRewardedVideoScript::wire() {
    FullScreenAdvert& video = network_.demandOnlyVideo(REWARDED_INSTANCE_ID);
    on("LoadDemandOnlyRewardedVideo", [&video] { video.load(loggedLoad("DemandOnlyVideo")); });
    on("ShowDemandOnlyRewardedVideo", [&video] { showIfLoaded(video, loggedShow("DemandOnlyVideo")); });
}

void ShowRewardedVideoScript::ShowRewardedVideoButtonClicked() {
    ShowReports reports = loggedShow("RewardedVideoAd");
    // This report only feeds a tally in the component, so it may lapse with it; the one below must
    // still pay the bonus.
    reports.rewarded = whileAlive(
        [this](int amount, const std::string& name) { RewardedVideoAdRewardedEvent(amount, name); });
    // The platform is captured by value, because the component can no longer be asked for its
    // engine once the scene has gone.
    reports.closed = [script = Ref(*this), platform = engine().platform()] {
        if (script) return script->RewardedVideoAdClosedEvent();
        // The popup that would have paid the bonus has gone with its scene.
        addHints(platform.store, drawBonus(platform.random));
    };
    showIfLoaded(network_.rewardedVideo(), reports);
}

/// The network's own rewards are worth nothing in the game.
void ShowRewardedVideoScript::RewardedVideoAdRewardedEvent(int amount, const std::string& name) {
    // The total serves the log line alone and starts at 0 with each component.
    userTotalCredits += amount;
    log::debug("The network reports a reward of " + std::to_string(amount) + " " + name + ", " +
               std::to_string(userTotalCredits) + " in all");
}

void ShowRewardedVideoScript::RewardedVideoAdClosedEvent() {
    controller(engine()).afterBonusvideowatch();
}

}  // namespace quillon
