/*
 * Holds the test advert networks, the purchase service, the banner and the store connection of a
 * run. Both networks are made from one supply, whose flag setAdvertsAvailable sets.
 */
#pragma once

#include "engine/templates/catalog.h"
#include "platform/standins/test_ad_networks.h"
#include "platform/standins/test_purchase_service.h"
#include "services/ads_store/banner_ads_handle.h"
#include "services/ads_store/purchaser.h"

namespace quillon {

/// The advertising networks and the in-app store of one run, and what their components share.
class AdsStoreServices {
public:
    AdsStoreServices(const Settings& settings, Store& store, Cards& cards, Reports& reports, Journal& journal)
        : settings_(settings),
          supply_{cards, reports, journal},
          purchases_(cards, reports),
          banner_(firstNetwork_, settings, store) {}

    void addComponents(Catalog& catalog);
    Banner& banner() { return banner_; }
    void setAdvertsAvailable(bool available) { supply_.available = available; }

private:
    // Held by reference, so the settings must outlive this object. The order below matters:
    // supply_ comes before the networks, firstNetwork_ before banner_, and purchases_ before
    // connection_.
    const Settings& settings_;
    TestAdvertSupply supply_;
    TestFirstAdNetwork firstNetwork_{supply_};
    TestSecondAdNetwork secondNetwork_{supply_};
    TestPurchaseService purchases_;
    SharedBanner banner_;
    StoreConnection connection_{purchases_};
};

}  // namespace quillon
