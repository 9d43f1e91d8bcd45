#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "platform/purchase_service.h"

namespace quillon {

class IngameHudHandling;
class Purchaser;

/// What the purchasers of all scenes share. The service reports to the run, not to one of them.
struct StoreConnection {
    enum class State { NotStarted, Started, Ready };

    PurchaseService& service;
    State state = State::NotStarted;
    Ref<Purchaser> showing{};  ///< That of the scene on show.
};

/// Credits a purchase: complete once the credit is on disk. A pending one leaves the store as it was, since
/// the store that sold it will deliver it again.
Processing saveCredit(Store& store, const std::function<void()>& credit);

/// Sells the products of its own table, and credits them when the store reports them.
class Purchaser : public Component {
public:
    explicit Purchaser(StoreConnection& connection) : connection_(connection) {}

    /// Does nothing in the menu, which has no offers.
    void closeOffers();

    void wire() override;
    void start() override;

private:
    void InitializePurchasing();
    bool IsInitialized() const { return connection_.state == StoreConnection::State::Ready; }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    PurchaseReports reports() const;

    StoreConnection& connection_;
    Ref<IngameHudHandling> hudRef;
};

}  // namespace quillon
