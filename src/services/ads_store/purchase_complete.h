#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "platform/purchase_service.h"

namespace quillon {

/// A purchase button that its scene configures: `product` is what the store sells, and the argument of
/// `Purchase` the short id that is credited for it. The object `closes`, if given, is hidden by a completed
/// purchase.
class PurchaseComplete : public Component {
public:
    explicit PurchaseComplete(PurchaseService& service) : service_(service) {}

    /// An unknown short id counts as the smallest pack.
    static void PurchaseSuccessful(Store& store, std::string_view shortId);

    void wire() override;

private:
    void Purchase(const std::string& shortId);

    PurchaseService& service_;
    std::string product_;
    Ref<Node> closes_;
};

/// Shows the store's price of `product` as its object's text.
class PriceTag : public Component {
public:
    explicit PriceTag(PurchaseService& service) : service_(service) {}

    void wire() override { product_ = fields().text("product"); }
    void onEnable() override { node().setText(service_.priceText(product_)); }

private:
    PurchaseService& service_;
    std::string product_;
};

}  // namespace quillon
