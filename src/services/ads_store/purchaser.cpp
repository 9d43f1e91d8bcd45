/*
 * Sells a fixed table of products and turns the service's reports into hints or the removal of
 * adverts. Buttons lead through `BuyProductID` or `RestorePurchases` to the service, and its
 * reports come back to free functions that work on the shared connection and the store.
 * Initialisation has to succeed first: the connection goes from NotStarted through Started to
 * Ready, and buying and restoring are refused before Ready. The connection also refers to the
 * purchaser of the current scene, through which a report closes the offers on its HUD.
 */
#include "services/ads_store/purchaser.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/parsing.h"
#include "platform/log.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/keys.h"

namespace quillon {
namespace {

// An OfferPack is credited like a Pack, but its completed purchase also closes the offers on the
// HUD.
enum class Kind { Pack, OfferPack, RemoveAdverts };

struct Row {
    std::string_view id;
    const char* buyOperation;
    const char* logLine;
    int hints;
    Kind kind = Kind::Pack;
};

// The ids are fixed by the store, and date from smaller packs.
constexpr std::string_view buy40cheatsid = "com.corvanta.vexlo.15cheats";
constexpr std::string_view buy140cheatsid = "com.corvanta.vexlo.50cheatss";
constexpr std::string_view buy300cheatsid = "com.corvanta.vexlo.100cheats";
constexpr std::string_view buy700cheatsid = "com.corvanta.vexlo.275cheats";
constexpr std::string_view buy1600cheatsid = "com.corvanta.vexlo.625cheats";
constexpr std::string_view buy5000cheatsid = "com.corvanta.vexlo.1500cheats";
constexpr std::string_view buy140cheatsidMs3 = "com.corvanta.vexlo.140cheats";
constexpr std::string_view buy600cheatsidMs11 = "com.corvanta.vexlo.600cheats";
constexpr std::string_view removeadsid = "com.corvanta.vexlo.removeads";

// This one table drives the button events, the product list given to the service and the credit,
// so a new product needs just a row here. The ids must differ, since the credit goes to the first
// row that matches.
constexpr std::array kProducts{
    Row{buy40cheatsid, "Buy40Cheats", "Buy 40 Cheats", 40},
    Row{buy140cheatsid, "Buy140Cheats", "Buy 140 Cheats", 140},
    Row{buy300cheatsid, "Buy300Cheats", "Buy 300 Cheats", 300},
    Row{buy700cheatsid, "Buy700Cheats", "Buy 700 Cheats", 700},
    Row{buy1600cheatsid, "Buy1600Cheats", "Buy 1600 Cheats", 1600},
    Row{buy5000cheatsid, "Buy5000Cheats", "Buy 5000 Cheats", 5000},
    Row{buy140cheatsidMs3, "BuyMs3_140Cheats", "Buy 140 Cheats Ms3", 140, Kind::OfferPack},
    Row{buy600cheatsidMs11, "BuyMs11_600Cheats", "Buy 600 Cheats Ms11", 600, Kind::OfferPack},
    Row{removeadsid, "BuyRemoveAds", "Remove all Ads", 0, Kind::RemoveAdverts},
};

Processing ProcessPurchase(const StoreConnection& connection, Store& store, const std::string& productId) {
    const auto* row = std::ranges::find(kProducts, productId, &Row::id);
    if (row == kProducts.end()) {
        log::debug("ProcessPurchase: FAIL. Unrecognized product: " + quoted(productId));
        // There is nothing to credit for an unknown id, and Pending would have the store deliver
        // it again.
        return Processing::Complete;
    }
    log::debug("ProcessPurchase: PASS. Product: " + quoted(productId));
    log::debug(row->logLine);
    // Hints and the advert flag change within one credit, so a failed save undoes them together.
    // The row for removing adverts carries 0 hints and so adds none.
    const Processing processing = saveCredit(store, [&store, row] {
        addHints(store, row->hints);
        if (row->kind == Kind::RemoveAdverts) store.setInt(key::kAdvertsRemoved, 1);
    });
    // The offers stay open while the credit is pending. `showing` may be empty, as the report can
    // arrive when no purchaser is there.
    if (processing == Processing::Complete && row->kind == Kind::OfferPack && connection.showing)
        connection.showing->closeOffers();
    return processing;
}

// Closes the offers whichever product failed, while a success closes them only for an OfferPack.
void OnPurchaseFailed(const StoreConnection& connection, const std::string& productId,
                      const std::string& reason) {
    if (connection.showing) connection.showing->closeOffers();
    log::debug("OnPurchaseFailed: FAIL. Product: " + quoted(productId) +
               ", PurchaseFailureReason: " + reason);
}

}  // namespace

// Runs `credit` as part of a save that is undone if it fails. The credit should therefore change
// nothing but the store, because only the store is put back.
Processing saveCredit(Store& store, const std::function<void()>& credit) {
    if (store.saveOrUndo(credit)) return Processing::Complete;
    log::error("A purchase could not be credited, because the progress cannot be saved.");
    return Processing::Pending;
}

void Purchaser::wire() {
    if (fields().has("hudRef")) hudRef = fields().object("hudRef").get<IngameHudHandling>();

    const Device& device = engine().platform().device;
    for (const Row& row : kProducts) {
        // `row` refers to an element of the static table, not to a loop copy, so it is still valid
        // when the button is pressed later.
        on(row.buyOperation, [this, &device, &row] {
            if (row.kind == Kind::RemoveAdverts) log::error("Need to purchase remove ad package");
            if (device.networkReachable()) BuyProductID(std::string(row.id));
        });
    }
    on("InitializePurchasing", &Purchaser::InitializePurchasing);
    on("BuyProductID", &Purchaser::BuyProductID);
    on("RestorePurchases", &Purchaser::RestorePurchases);
    on("RestoreAds", [this, &device] {
        if (device.networkReachable()) RestorePurchases();
    });
}

void Purchaser::start() {
    // Each scene's purchaser takes over as the one whose offers get closed, but only the first one
    // to find NotStarted initialises the service.
    connection_.showing = this;
    if (connection_.state == StoreConnection::State::NotStarted) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return log::debug("Proud  init  ");
    std::vector<Product> products;
    products.reserve(std::size(kProducts));
    for (const Row& row : kProducts)
        products.push_back({std::string(row.id), row.kind != Kind::RemoveAdverts});

    // Captures the shared connection instead of this component, so the state still becomes Ready
    // if the scene ends before the answer.
    const auto OnInitialized = [&connection = connection_] {
        log::debug("OnInitialized: PASS");
        connection.state = StoreConnection::State::Ready;
    };
    const auto OnInitializeFailed = [](const std::string& reason) {
        log::debug("OnInitializeFailed InitializationFailureReason:" + reason);
    };
    // Set before the call, so that an answer given during `initialise` is not overwritten. It also
    // keeps the next scene's `start` from initialising again while the answer is outstanding.
    connection_.state = StoreConnection::State::Started;
    connection_.service.initialise(products, OnInitialized, OnInitializeFailed);
}

/// They hold nothing of this component, which a scene load may end before the store answers.
PurchaseReports Purchaser::reports() const {
    // The wrappers matter: `std::bind_front` would otherwise copy its arguments, and a report
    // would then miss later changes of `showing`.
    return {.purchased = std::bind_front(ProcessPurchase, std::cref(connection_), std::ref(store())),
            .failed = std::bind_front(OnPurchaseFailed, std::cref(connection_))};
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) return log::debug("BuyProductID FAIL. Not initialized.");
    if (!connection_.service.sells(productId)) {
        return log::debug(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
    log::debug("Purchasing product asychronously: " + quoted(productId));
    connection_.service.purchase(productId, reports());
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) return log::debug("RestorePurchases FAIL. Not initialized.");
    if (!connection_.service.canRestore()) {
        return log::debug("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    }
    log::debug("RestorePurchases started ...");
    // Restored products come through the same reports as new purchases, so they are credited by
    // `ProcessPurchase`. The second callback only logs how the request ended.
    connection_.service.restore(reports(), [](bool succeeded) {
        log::debug(std::string("RestorePurchases continuing: ") + (succeeded ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
    });
}

void Purchaser::closeOffers() {
    if (!hudRef) return;
    hudRef->NoThanks();
    hudRef->Ms3Cheat->hide();
    hudRef->Ms11Cheat->hide();
}

}  // namespace quillon
