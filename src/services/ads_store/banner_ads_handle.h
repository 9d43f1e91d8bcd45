#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/ad_networks.h"
#include "platform/settings.h"
#include "shell/adverts.h"

namespace quillon {

/// The one banner of a run, which outlives the scenes.
class SharedBanner final : public Banner {
public:
    SharedBanner(FirstAdNetwork& network, const Settings& settings, Store& store)
        : network_(network), settings_(settings), store_(store) {}

    bool exists() const { return bannerView != nullptr; }
    void RequestBanner();
    void ShowBanner();
    void hideBanner() override;

private:
    FirstAdNetwork& network_;
    const Settings& settings_;
    Store& store_;
    std::unique_ptr<BannerView> bannerView;
};

/// Puts the banner up when its scene starts, unless adverts have been removed.
class BannerAdsHandle : public Component {
public:
    explicit BannerAdsHandle(SharedBanner& banner) : banner_(banner) {}

    void wire() override;
    void start() override;

private:
    SharedBanner& banner_;
};

/// Follows whether adverts have been removed, and leaves the banner alone.
class ShowbannerAds : public Component {
public:
    bool advertsRemoved() const { return advertsRemoved_; }

    void start() override { update(); }
    void update() override;

private:
    bool advertsRemoved_ = false;
};

}  // namespace quillon
