/*
 * Plays the part of two advertising networks with cards and a banner on the screen. Loads are
 * answered from the supply's availability switch, and the answers are posted to the supply's
 * reports. A full-screen advert has to be loaded before it is shown, except the self-loading
 * video, and each showing uses up its load. Banners show themselves as soon as they load and leave
 * their traces in the journal.
 */
#include "platform/standins/test_ad_networks.h"

#include <utility>

#include "platform/log.h"

namespace quillon {
namespace {

constexpr const char* kNoAdvert = "no advert can be had";

/// True if the load succeeds.
bool answerLoad(const TestAdvertSupply& supply, LoadReports reports) {
    if (supply.available) {
        supply.reports.post(std::move(reports.loaded));
    } else {
        // The failure callback takes a reason, so it is wrapped in a call without arguments, as
        // the loaded callback already is.
        supply.reports.post([failed = std::move(reports.failed)] { failed(kNoAdvert); });
    }
    return supply.available;
}

class TestBanner final : public BannerView {
public:
    explicit TestBanner(TestAdvertSupply& supply) : supply_(supply) {}

    void load(LoadReports reports, ShowReports /*tapped*/) override {
        supply_.journal.record({"banner", "requested"});
        loaded_ = answerLoad(supply_, std::move(reports));
        // A successful load puts the banner up without a separate call to show. After a failed one
        // loaded_ is false, so the same call takes down a banner that was still up.
        show();
    }
    void show() override { setShown(loaded_ && supply_.available); }
    void hide() override { setShown(false); }

private:
    void setShown(bool shown) {
        // exchange stores the new state and yields the old one, so repeated calls neither add
        // journal entries nor touch the cards.
        if (std::exchange(shown_, shown) == shown) return;
        supply_.journal.record({"banner", shown ? "shown" : "hidden"});
        supply_.cards.setBannerShown(shown);
    }

    TestAdvertSupply& supply_;
    bool loaded_ = false;
    bool shown_ = false;
};

}  // namespace

void TestAdvert::load(LoadReports reports) {
    loaded_ = answerLoad(supply_, std::move(reports));
}

bool TestAdvert::isLoaded() const {
    // Availability is read afresh at each call, so switching it off makes a loaded advert
    // unshowable, and switching it on again restores it without a new load.
    return supply_.available && (loaded_ || kind_ == Kind::SelfLoadingVideo);
}

void TestAdvert::show(ShowReports reports) {
    if (!isLoaded()) return supply_.reports.post([reports] { reports.failed(kNoAdvert); });
    // One load pays for one showing. The self-loading video is not held back by this, since
    // isLoaded ignores the flag for it.
    loaded_ = false;
    supply_.reports.post(reports.opened);

    const bool video = kind_ != Kind::Interstitial;
    supply_.cards.show({.title = "Test advert",
                        .message = video ? "A video would play here. Close it whenever you like."
                                         : "An advert would show here. Close it whenever you like.",
                        .picture = video ? "clapper-board" : "television",
                        .buttons = {{"advert-close", "Close"}},
                        .chosen = [video, reports](int) {
                            // The reward is reported before the closing, so a listener that
                            // settles up on closed already knows of it. There is one button, hence
                            // the choice is ignored.
                            if (video) reports.rewarded(1, "test reward");
                            reports.closed();
                        }});
}

std::unique_ptr<FullScreenAdvert> TestFirstAdNetwork::createInterstitial(const std::string& /*unitId*/,
                                                                         const AdRequest& /*request*/) {
    return std::make_unique<TestAdvert>(supply_, TestAdvert::Kind::Interstitial);
}

std::unique_ptr<FullScreenAdvert> TestFirstAdNetwork::createRewardedVideo(const std::string& /*unitId*/,
                                                                          const AdRequest& /*request*/) {
    return std::make_unique<TestAdvert>(supply_, TestAdvert::Kind::Video);
}

std::unique_ptr<BannerView> TestFirstAdNetwork::createBanner(const std::string& /*unitId*/, Vec2 /*size*/,
                                                             const AdRequest& /*request*/) {
    return std::make_unique<TestBanner>(supply_);
}

FullScreenAdvert& TestSecondAdNetwork::demandOnlyInterstitial(const std::string& instanceId) {
    // The advert is built only the first time an id is asked for. Later calls return the same
    // object, with its loaded state intact.
    return demandOnlyInterstitials_.try_emplace(instanceId, supply_, TestAdvert::Kind::Interstitial)
        .first->second;
}

FullScreenAdvert& TestSecondAdNetwork::demandOnlyVideo(const std::string& instanceId) {
    return demandOnlyVideos_.try_emplace(instanceId, supply_, TestAdvert::Kind::Video).first->second;
}

void TestSecondAdNetwork::validateIntegration() {
    log::debug("The second advertising network is a stand-in.");
}

void TestSecondAdNetwork::setApplicationPaused(bool paused) {
    log::debug(paused ? "The second advertising network pauses." : "The second advertising network resumes.");
}

}  // namespace quillon
