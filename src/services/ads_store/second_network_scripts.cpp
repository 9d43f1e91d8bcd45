#include "services/ads_store/second_network_scripts.h"

#include <utility>

#include "engine/engine.h"
#include "services/ads_store/advert_basics.h"
#include "services/ads_store/rewarded_ads_script.h"
#include "shell/hints.h"

namespace quillon {
namespace {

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
    if (std::exchange(paused_, paused) != paused) network_.setApplicationPaused(paused);
}

void ShowInterstitialScript::LoadInterstitialButtonClicked() {
    network_.interstitial().load(
        {.loaded = logged("InterstitialAdReady"), .failed = loggedWithMessage("InterstitialAdLoadFailed")});
}

void ShowInterstitialScript::ShowInterstitialButtonClicked() {
    FullScreenAdvert& advert = network_.interstitial();
    if (!advert.isLoaded()) return controller(engine()).OnLevelCompleteClick();
    advert.show({.opened = logged("InterstitialAdOpened"),
                 .closed = whileAlive([this] { InterstitialAdClosedEvent(); }),
                 .failed = loggedWithMessage("InterstitialAdShowFailed")});
}

void ShowInterstitialScript::InterstitialAdClosedEvent() {
    controller(engine()).OnLevelCompleteClick();
}

void ShowRewardedVideoScript::ShowRewardedVideoButtonClicked() {
    FullScreenAdvert& video = network_.rewardedVideo();
    if (!video.isLoaded()) return log::debug("No bonus video is available");

    const auto closed = [script = Ref(*this), platform = engine().platform()] {
        if (script) return script->RewardedVideoAdClosedEvent();
        // The popup that would have paid the bonus has gone with its scene.
        addHints(platform.store, drawBonus(platform.random));
    };
    video.show({.opened = logged("RewardedVideoAdOpened"),
                .rewarded = logReward,
                .closed = closed,
                .failed = loggedWithMessage("RewardedVideoAdShowFailed")});
}

void ShowRewardedVideoScript::RewardedVideoAdClosedEvent() {
    controller(engine()).afterBonusvideowatch();
}

}  // namespace quillon
