/*
 * Puts a run together, fills the catalog from which the engine gets its components, and moves the
 * run on. A step runs the social services, then the engine, and then looks at whether the store
 * can still be saved. Trouble is both logged and shown to the player as a notice.
 */
#include "app/game.h"

#include <utility>

#include "app/level_catalog.h"
#include "platform/log.h"
#include "shell/hints.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/menu/popup_view.h"
#include "shell/menu/splash_script.h"
#include "shell/scenes.h"
#include "shell/small_components.h"
#include "shell/sounds.h"

namespace quillon {

Game::Game(Host host, GameSetup setup)
    : host_(host),
      settings_(std::move(setup.settings)),
      dataFolder_(std::move(setup.dataFolder)),
      store_(std::move(setup.save.file)),
      random_(setup.seed),
      cards_(engine_),
      engine_({host.device, host.audio, host.media, host.clock, random_, store_, host.resources, reports_},
              makeCatalog(), {kMenuScene, kGameplayScene, kProbeScene}) {
    // Left to the body because the notice goes through engine_, which is the last member to be
    // made.
    if (!setup.save.notice.empty()) tell(setup.save.notice);
}

// Runs while engine_ is being made, so it may use the members declared before the engine but not
// the engine itself.
Catalog Game::makeCatalog() {
    Catalog catalog;
    catalog.add<CardButtons>("CardButtons", cards_);

    catalog.add<SplashScript>("SplashScript", menuReturn_, pages_, adsStore_.banner());
    catalog.add<PopupView>("PopupView", cards_);
    catalog.add<IngameHudHandling>("IngameHudHandling", menuReturn_, pages_);
    catalog.add<HintBalance>("HintBalance");
    catalog.add<PanelRequest>("PanelRequest");
    catalog.add<SoundsPlay>("SoundsPlay");
    catalog.add<LoadingPopUp>("LoadingPopUp");
    catalog.add<NothanksButton>("NothanksButton");
    catalog.add<CreditsRoll>("CreditsRoll");
    catalog.add<RateUsHandle>("RateUsHandle");
    catalog.add<Controller>("Controller");

    adsStore_.addComponents(catalog);
    social_.addComponents(catalog);
    addLevelComponents(catalog, host_);
    return catalog;
}

void Game::step() {
    social_.step();
    engine_.step();
    // Compares with what the player was last told, so a save that fails for 100 steps brings one
    // notice, and its recovery one more.
    if (store_.failed() != toldOfLostSave_) {
        toldOfLostSave_ = store_.failed();
        tell(toldOfLostSave_ ? "Your progress is not being saved: the data folder cannot be written."
                             : "Your progress is being saved again.");
    }
}

void Game::tell(const std::string& trouble) {
    log::error(trouble);
    cards_.notice(trouble);
}

}  // namespace quillon
