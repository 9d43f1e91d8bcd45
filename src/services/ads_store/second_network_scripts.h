#pragma once

#include "engine/scene/component.h"
#include "platform/ad_networks.h"
#include "platform/settings.h"
#include "shell/adverts.h"

namespace quillon {

/// Starts the second network, and tells it when the game is in the background.
class AdNetworkStartScript : public Component {
public:
    AdNetworkStartScript(SecondAdNetwork& network, const Settings& settings)
        : network_(network), settings_(settings) {}

    void start() override;
    void update() override;

private:
    SecondAdNetwork& network_;
    const Settings& settings_;
    bool paused_ = false;
};

/// The advert that follows the level-complete screen.
class ShowInterstitialScript : public Component, public Interstitials {
public:
    explicit ShowInterstitialScript(SecondAdNetwork& network) : network_(network) {}

    void LoadInterstitialButtonClicked() override;
    void ShowInterstitialButtonClicked() override;

    void wire() override;

private:
    void InterstitialAdClosedEvent();

    SecondAdNetwork& network_;
};

/// The video of the bonus offer.
class ShowRewardedVideoScript : public Component, public BonusVideos {
public:
    explicit ShowRewardedVideoScript(SecondAdNetwork& network) : network_(network) {}

    void ShowRewardedVideoButtonClicked() override;

    void wire() override;

private:
    void RewardedVideoAdRewardedEvent(int amount, const std::string& name);
    void RewardedVideoAdClosedEvent();

    SecondAdNetwork& network_;
    long long userTotalCredits = 0;
};

}  // namespace quillon
