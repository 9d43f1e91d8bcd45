#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillon {

struct Product {
    std::string id;
    bool consumable = true;
};

/// The game's answer to a purchase. The store confirms only one that is complete.
enum class Processing { Complete, Pending };

struct PurchaseReports {
    std::function<Processing(const std::string& productId)> purchased;
    std::function<void(const std::string& productId, const std::string& reason)> failed;
};

/// The platform's in-app store. Its reports come on the main thread, a step later at the earliest.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void initialise(const std::vector<Product>& products, std::function<void()> ready,
                            std::function<void(const std::string& reason)> failed) = 0;
    virtual bool sells(const std::string& productId) const = 0;
    /// As the player should read it; empty for a product that it does not sell.
    virtual std::string priceText(const std::string& productId) const = 0;
    virtual void purchase(const std::string& productId, PurchaseReports reports) = 0;

    /// Only some platforms deliver earlier purchases again on request.
    virtual bool canRestore() const = 0;
    virtual void restore(PurchaseReports reports, std::function<void(bool succeeded)> answered) = 0;
};

}  // namespace quillon
