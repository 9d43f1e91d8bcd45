#pragma once

/// What the shell asks of the advert services. All but the banner are components of the main camera.
namespace quillon {

class RewardedAdverts {
public:
    virtual void ShowRewardedAd() = 0;
    virtual void CreateAndLoadRewardedAd() = 0;

protected:
    ~RewardedAdverts() = default;
};

class Interstitials {
public:
    virtual void LoadInterstitialButtonClicked() = 0;
    virtual void ShowInterstitialButtonClicked() = 0;

protected:
    ~Interstitials() = default;
};

class BonusVideos {
public:
    virtual void ShowRewardedVideoButtonClicked() = 0;

protected:
    ~BonusVideos() = default;
};

class Banner {
public:
    virtual void hideBanner() = 0;

protected:
    ~Banner() = default;
};

}  // namespace quillon
