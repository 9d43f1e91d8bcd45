/*
 * Keeps one banner going across scene loads. When a scene starts, the component either shows the
 * view that the shared object already holds or has a new one created and loaded, and it does
 * neither once adverts have been removed. Scene events reach the same three operations, and the
 * store records that a banner was requested.
 */
#include "services/ads_store/banner_ads_handle.h"

#include "platform/log.h"
#include "services/ads_store/advert_basics.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr Vec2 kBannerSize{350, 50};
constexpr std::string_view kShowBannerKey = "showads";

}  // namespace

void SharedBanner::RequestBanner() {
    // The old view leaves the screen before the assignment below gives up the pointer to it.
    if (bannerView) bannerView->hide();
    bannerView = network_.createBanner(settings_.get("bannerUnitId"), kBannerSize, CreateAdRequest());
    LoadReports reports = loggedLoad("HandleAd");
    reports.failed = [](const std::string& message) {
        log::debug("HandleFailedToReceiveAd event received with message: " + message);
    };
    bannerView->load(reports, loggedShow("HandleAd"));
    store_.setString(kShowBannerKey, "yes");
    store_.setInt(key::kBannerRequested, 1);
}

void SharedBanner::ShowBanner() {
    if (bannerView) bannerView->show();
}

void SharedBanner::hideBanner() {
    if (bannerView) {
        bannerView->hide();
    } else {
        store_.setInt(key::kBannerRequested, 0);
    }
}

void BannerAdsHandle::wire() {
    on("RequestBanner", [this] { banner_.RequestBanner(); });
    on("ShowBanner", [this] { banner_.ShowBanner(); });
    on("hideBanner", [this] { banner_.hideBanner(); });
}

void BannerAdsHandle::start() {
    if (advertsRemoved(store())) return;
    // Both tests are needed: the stored "yes" can date from an earlier run, whereas the view
    // exists only in this one.
    if (banner_.exists() && store().getString(kShowBannerKey) == "yes") {
        banner_.ShowBanner();
    } else {
        banner_.RequestBanner();
    }
}

void ShowbannerAds::update() {
    advertsRemoved_ = quillon::advertsRemoved(store());
}

}  // namespace quillon
