#pragma once

#include <cstdint>
#include <filesystem>

#include "app/ads_store_services.h"
#include "app/card_overlay.h"
#include "app/host.h"
#include "app/social_services.h"
#include "engine/engine.h"
#include "platform/random.h"
#include "platform/reports.h"
#include "platform/settings.h"
#include "platform/sqlite_save.h"
#include "platform/store.h"
#include "shell/menu/menu_return.h"
#include "shell/pages.h"

namespace quillon {

struct GameSetup {
    OpenedSave save;
    Settings settings{};
    std::filesystem::path dataFolder{};
    std::uint64_t seed = 0;
};

/// One run of the game. Everything that lasts for a run lives here, so two games share nothing.
class Game {
public:
    Game(Host host, GameSetup setup);

    void step();
    Engine& engine() { return engine_; }
    Store& store() { return store_; }
    AdsStoreServices& adsStore() { return adsStore_; }

private:
    Catalog makeCatalog();
    void tell(const std::string& trouble);

    Host host_;
    Settings settings_;
    std::filesystem::path dataFolder_;
    Store store_;
    Random random_;
    Reports reports_;
    CardOverlay cards_;
    MenuReturn menuReturn_;
    Pages pages_{settings_, store_, host_.device, cards_};
    AdsStoreServices adsStore_{settings_, store_, cards_, reports_, host_.journal};
    SocialServices social_{host_, settings_, dataFolder_, cards_, reports_};
    bool toldOfLostSave_ = false;
    // Last, because its components use all of the above until they are destroyed.
    Engine engine_;
};

}  // namespace quillon
