#include "services/ads_store/banner_ads_handle.h"

#include "services/ads_store/advert_basics.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr Vec2 kBannerSize{350, 50};
constexpr std::string_view kShowBannerKey = "showads";

}  // namespace

void SharedBanner::RequestBanner() {
    if (bannerView) bannerView->hide();
    bannerView = network_.createBanner(settings_.get("bannerUnitId"), kBannerSize, CreateAdRequest());
    bannerView->load(
        {.loaded = logged("HandleAdLoaded"), .failed = loggedWithMessage("HandleFailedToReceiveAd")});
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

void BannerAdsHandle::start() {
    if (advertsRemoved(store())) return;
    if (banner_.exists() && store().getString(kShowBannerKey) == "yes") {
        banner_.ShowBanner();
    } else {
        banner_.RequestBanner();
    }
}

}  // namespace quillon
