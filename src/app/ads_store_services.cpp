/*
 * Registers the advertising and store components in a catalog by name, together with the network,
 * banner, settings or store object that they work with.
 */
#include "app/ads_store_services.h"

#include "services/ads_store/purchase_complete.h"
#include "services/ads_store/rewarded_ads_script.h"
#include "services/ads_store/second_network_scripts.h"

namespace quillon {

// Purchaser is given the connection, while PurchaseComplete and PriceTag are given the service
// from which that connection was made.
void AdsStoreServices::addComponents(Catalog& catalog) {
    catalog.add<RewardedAdsScript>("RewardedAdsScript", firstNetwork_, settings_);
    catalog.add<BannerAdsHandle>("BannerAdsHandle", banner_);
    catalog.add<ShowbannerAds>("ShowbannerAds");
    catalog.add<AdNetworkStartScript>("AdNetworkStartScript", secondNetwork_, settings_);
    catalog.add<ShowInterstitialScript>("ShowInterstitialScript", secondNetwork_);
    catalog.add<ShowRewardedVideoScript>("ShowRewardedVideoScript", secondNetwork_);
    catalog.add<Purchaser>("Purchaser", connection_);
    catalog.add<PurchaseComplete>("PurchaseComplete", purchases_);
    catalog.add<PriceTag>("PriceTag", purchases_);
}

}  // namespace quillon
