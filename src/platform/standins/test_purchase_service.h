/*
 * Declares a purchase service that works through two borrowed helpers: cards for what the player
 * must decide, and reports for the answers that need no decision.
 */
#pragma once

#include "platform/cards.h"
#include "platform/purchase_service.h"
#include "platform/reports.h"

namespace quillon {

/// A store that sells the game's products for no money.
class TestPurchaseService final : public PurchaseService {
public:
    TestPurchaseService(Cards& cards, Reports& reports) : cards_(cards), reports_(reports) {}

    void initialise(const std::vector<Product>& products, std::function<void()> ready,
                    std::function<void(const std::string& reason)> failed) override;
    bool sells(const std::string& productId) const override;
    std::string priceText(const std::string& productId) const override;
    void purchase(const std::string& productId, PurchaseReports reports) override;
    bool canRestore() const override { return false; }
    void restore(PurchaseReports reports, std::function<void(bool succeeded)> answered) override;

private:
    // The service must itself outlive any purchase card that is still open, because the card's
    // buttons call back into it.
    Cards& cards_;
    Reports& reports_;
};

}  // namespace quillon
