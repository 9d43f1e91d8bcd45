#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "platform/ad_networks.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shell/adverts.h"

namespace quillon {

class IngameHudHandling;

/// The hints that a bonus video is worth.
int drawBonus(Random& random);

/// The first network's videos, for three hints or for a skip. It also passes the outcome of the second
/// network's adverts on to the HUD. Each scene has one on its main camera.
class RewardedAdsScript : public Component, public RewardedAdverts {
public:
    RewardedAdsScript(FirstAdNetwork& network, const Settings& settings)
        : network_(network), settings_(settings) {}

    void CreateAndLoadRewardedAd() override;
    void ShowRewardedAd() override;
    void OnLevelCompleteClick();
    void afterBonusvideowatch();

    void wire() override;
    void start() override;
    void update() override { AdsTimerFunction(); }

private:
    void requestThreeHints(bool& pending);
    bool threeHintsPending() const { return mainmenurewardthreecheats || gameplayrewardthreecheats; }
    void HandleRewardedAdClosed();
    /// A skip goes ahead, and a three-hint request is forgotten.
    void goOnWithoutHints();
    void RequestInterstitial();
    void ShowInterstitial();
    void AdsTimerFunction();

    FirstAdNetwork& network_;
    const Settings& settings_;
    std::unique_ptr<FullScreenAdvert> rewardedAd;
    std::unique_ptr<FullScreenAdvert> interstitial_;
    // A three-hint request of that scene is waiting for its video to close.
    bool mainmenurewardthreecheats = false;
    bool gameplayrewardthreecheats = false;
    Ref<IngameHudHandling> hudRef;  ///< Empty in the menu.
    Ref<Node> successPanel_;
    std::vector<Ref<Node>> threeHintButtons_;
};

}  // namespace quillon
