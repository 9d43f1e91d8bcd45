/*
 * Plays the part of a store from a fixed price list, with a card where a payment dialog would be.
 * Each product id is looked up in that list first, and one that is missing has no price and cannot
 * be bought. A purchase then waits for the player's button, and the caller's own `purchased`
 * decides whether it ends as complete or stays open. Answers that need no card go through
 * `reports_` instead of being called on the spot.
 */
#include "platform/standins/test_purchase_service.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/log.h"

namespace quillon {
namespace {

/// What a real store keeps in its own catalogue.
struct Listing {
    std::string_view id;
    const char* description;
    const char* price;
};

constexpr std::array kListings{
    Listing{"com.corvanta.vexlo.15cheats", "40 hints", "$0.99"},
    Listing{"com.corvanta.vexlo.50cheatss", "140 hints", "$2.99"},
    Listing{"com.corvanta.vexlo.100cheats", "300 hints", "$4.99"},
    Listing{"com.corvanta.vexlo.275cheats", "700 hints", "$9.99"},
    Listing{"com.corvanta.vexlo.625cheats", "1600 hints", "$19.99"},
    Listing{"com.corvanta.vexlo.1500cheats", "5000 hints", "$49.99"},
    Listing{"com.corvanta.vexlo.140cheats", "140 hints, on offer", "$1.99"},
    Listing{"com.corvanta.vexlo.600cheats", "600 hints, on offer", "$5.99"},
    Listing{"com.corvanta.vexlo.removeads", "Advert removal", "$2.99"},
};

// Null for an id that is not listed. Otherwise the result points into `kListings`, which lasts for
// the whole run, so the card in `purchase` can hold on to it.
const Listing* listing(std::string_view productId) {
    const auto* found = std::ranges::find(kListings, productId, &Listing::id);
    return found == kListings.end() ? nullptr : found;
}

}  // namespace

void TestPurchaseService::initialise(const std::vector<Product>& products, std::function<void()> ready,
                                     std::function<void(const std::string&)> failed) {
    // One listed product is enough for `ready`, and an empty list gets `failed`. Unlisted products
    // among listed ones are turned down later, one by one, in `purchase`.
    if (std::ranges::any_of(products, [this](const Product& product) { return sells(product.id); })) {
        reports_.post(std::move(ready));
    } else {
        reports_.post([failed = std::move(failed)] { failed("no product is on sale"); });
    }
}

bool TestPurchaseService::sells(const std::string& productId) const {
    return listing(productId) != nullptr;
}

std::string TestPurchaseService::priceText(const std::string& productId) const {
    return sells(productId) ? listing(productId)->price : "";
}

void TestPurchaseService::purchase(const std::string& productId, PurchaseReports reports) {
    const Listing* item = listing(productId);
    if (!item) return reports_.post([=] { reports.failed(productId, "not on sale"); });

    cards_.show({.title = "Test purchase: no money is charged",
                 .message = std::string(item->description) + "\nA real store would ask " + item->price + ".",
                 .buttons = {{"purchase-confirm", "Buy"}, {"purchase-cancel", "Cancel"}},
                 .chosen = [this, item, productId, reports](int button) {
                     // Buttons are told apart by their place in the list above: 0 is Buy, and
                     // anything else counts as a cancel.
                     if (button != 0) return reports.failed(productId, "cancelled by the player");
                     // Only Complete brings the closing notice. Otherwise the purchase stays open
                     // and just the log says so.
                     const bool complete = reports.purchased(productId) == Processing::Complete;
                     log::debug("The purchase of " + productId +
                                (complete ? " is confirmed." : " stays open."));
                     if (complete)
                         cards_.notice(std::string("Test purchase complete: ") + item->description + ".");
                 }});
}

void TestPurchaseService::restore(PurchaseReports /*reports*/, std::function<void(bool)> answered) {
    reports_.post([answered = std::move(answered)] { answered(false); });
}

}  // namespace quillon
