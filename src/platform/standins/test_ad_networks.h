#pragma once

#include <memory>

#include "platform/ad_networks.h"
#include "platform/cards.h"
#include "platform/journal.h"
#include "platform/reports.h"

namespace quillon {

/// Where the test adverts of both networks come from, and where they show.
struct TestAdvertSupply {
    Cards& cards;
    Reports& reports;
    Journal& journal;
    /// While false nothing loads, and what has loaded cannot be shown.
    bool available = true;
};

class TestFirstAdNetwork final : public FirstAdNetwork {
public:
    explicit TestFirstAdNetwork(TestAdvertSupply& supply) : supply_(supply) {}

    void initialise(const std::string& /*applicationId*/) override {}
    std::unique_ptr<FullScreenAdvert> createRewardedVideo(const std::string& unitId,
                                                          const AdRequest& request) override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, Vec2 size,
                                             const AdRequest& request) override;

private:
    TestAdvertSupply& supply_;
};

class TestSecondAdNetwork final : public SecondAdNetwork {
public:
    explicit TestSecondAdNetwork(TestAdvertSupply& supply);

    void validateIntegration() override;
    void initialise(const std::string& /*appKey*/) override {}
    void setApplicationPaused(bool paused) override;
    FullScreenAdvert& interstitial() override { return *interstitial_; }
    FullScreenAdvert& rewardedVideo() override { return *rewardedVideo_; }

private:
    std::unique_ptr<FullScreenAdvert> interstitial_;
    std::unique_ptr<FullScreenAdvert> rewardedVideo_;
};

}  // namespace quillon
