/*
 * Sells one configured product and credits it by a short id. The button's event leads to the
 * purchase service, whose report runs the credit through `saveCredit` and hands the result back to
 * the service. The credit itself is static and needs only the store, so it still works when the
 * button has gone with its scene.
 */
#include "services/ads_store/purchase_complete.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "platform/log.h"
#include "services/ads_store/purchaser.h"
#include "shell/hints.h"
#include "shell/keys.h"

namespace quillon {
namespace {

struct Pack {
    std::string_view shortId;
    int hints;
    bool resumesCountdown = false;
};

// The first entry is also the fallback for unknown ids, so the 40-hint pack must stay in front.
constexpr std::array kPacks{
    Pack{"buy15cheats", 40},         Pack{"buy50cheats", 140},    Pack{"buy100cheats", 300},
    Pack{"buy140cheats", 140, true}, Pack{"buy275cheats", 700},   Pack{"buy600cheats", 600},
    Pack{"buy625cheats", 1600},      Pack{"buy1500cheats", 5000},
};

}  // namespace

void PurchaseComplete::PurchaseSuccessful(Store& store, std::string_view shortId) {
    if (shortId == "removeads") {
        store.setInt(key::kAdvertsRemoved, 1);
        return log::debug("Remove Ads Success...");
    }
    const auto* found = std::ranges::find(kPacks, shortId, &Pack::shortId);
    const Pack& pack = found == kPacks.end() ? kPacks.front() : *found;
    // The key comes from the hints, not the id: "buy50cheats" and "buy140cheats" both set
    // "140cheat" and add 140 hints, but only the second also sets the resume flag.
    store.setInt(std::to_string(pack.hints) + "cheat", 1);
    if (pack.resumesCountdown) store.setInt(key::kResumeAfterPurchase, 1);
    addHints(store, pack.hints);
    log::debug("Get " + std::to_string(pack.hints) + " Success...");
}

void PurchaseComplete::wire() {
    product_ = fields().text("product");
    if (fields().has("closes")) closes_ = fields().object("closes");
    on("Purchase", &PurchaseComplete::Purchase);
    on("PurchaseSuccessful", [this](const std::string& shortId) { PurchaseSuccessful(store(), shortId); });
}

void PurchaseComplete::Purchase(const std::string& shortId) {
    if (!engine().platform().device.networkReachable()) return;
    // Neither report needs this component, which a scene load may end before the store answers.
    const auto purchased = [&saved = store(), shortId, panel = closes_](const std::string&) {
        const Processing processing = saveCredit(saved, [&] { PurchaseSuccessful(saved, shortId); });
        // A pending purchase has not been credited, so its panel stays open.
        if (processing == Processing::Complete && panel) panel->hide();
        return processing;
    };
    const auto failed = [](const std::string& productId, const std::string& reason) {
        log::debug("The purchase of " + productId + " failed: " + reason);
    };
    service_.purchase(product_, {purchased, failed});
}

}  // namespace quillon
