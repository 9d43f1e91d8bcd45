/*
 * Declares test versions of both advertising networks, which share one supply of cards, reports,
 * journal and availability. The first network hands out new adverts that the caller owns, while
 * the second keeps its adverts and lends references to them. Everything here refers to the same
 * supply, so a change of its availability reaches adverts that already exist.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/ad_networks.h"
#include "platform/cards.h"
#include "platform/journal.h"
#include "platform/reports.h"

namespace quillon {

/// Where the test adverts of both networks come from, and where they show.
struct TestAdvertSupply {
    // Held by reference, so the cards, reports and journal must outlive the supply, and the supply
    // must outlive the networks and adverts made from it.
    Cards& cards;
    Reports& reports;
    Journal& journal;
    /// While false nothing loads, and what has loaded cannot be shown.
    bool available = true;
};

/// A card that can be closed at once.
class TestAdvert final : public FullScreenAdvert {
public:
    // Both video kinds give a reward when closed; SelfLoadingVideo also counts as loaded without a
    // call to load.
    enum class Kind { Interstitial, Video, SelfLoadingVideo };

    TestAdvert(TestAdvertSupply& supply, Kind kind) : supply_(supply), kind_(kind) {}

    void load(LoadReports reports) override;
    bool isLoaded() const override;
    void show(ShowReports reports) override;

private:
    TestAdvertSupply& supply_;
    Kind kind_;
    // Set by the latest load and cleared by a showing; a load that fails also clears it.
    bool loaded_ = false;
};

class TestFirstAdNetwork final : public FirstAdNetwork {
public:
    explicit TestFirstAdNetwork(TestAdvertSupply& supply) : supply_(supply) {}

    void setPausesGameUnderAdverts(bool /*pauses*/) override {}
    void initialise(const std::string& /*applicationId*/) override {}
    std::unique_ptr<FullScreenAdvert> createInterstitial(const std::string& unitId,
                                                         const AdRequest& request) override;
    std::unique_ptr<FullScreenAdvert> createRewardedVideo(const std::string& unitId,
                                                          const AdRequest& request) override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, Vec2 size,
                                             const AdRequest& request) override;

private:
    TestAdvertSupply& supply_;
};

class TestSecondAdNetwork final : public SecondAdNetwork {
public:
    explicit TestSecondAdNetwork(TestAdvertSupply& supply) : supply_(supply) {}

    void validateIntegration() override;
    void initialise(const std::string& /*appKey*/) override {}
    void setApplicationPaused(bool paused) override;
    FullScreenAdvert& interstitial() override { return interstitial_; }
    FullScreenAdvert& rewardedVideo() override { return rewardedVideo_; }
    FullScreenAdvert& demandOnlyInterstitial(const std::string& instanceId) override;
    FullScreenAdvert& demandOnlyVideo(const std::string& instanceId) override;

private:
    // Must stay declared above the two adverts below, whose initialisers read it: members are
    // initialised in the order of their declaration.
    TestAdvertSupply& supply_;
    TestAdvert interstitial_{supply_, TestAdvert::Kind::Interstitial};
    TestAdvert rewardedVideo_{supply_, TestAdvert::Kind::SelfLoadingVideo};
    // Adverts are lent out by reference, and a std::map leaves its elements in place when others
    // are added. A container that moves its elements would leave callers with dangling references.
    std::map<std::string, TestAdvert> demandOnlyInterstitials_;
    std::map<std::string, TestAdvert> demandOnlyVideos_;
};

}  // namespace quillon
