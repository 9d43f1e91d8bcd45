/*
 * Binds three scene events: one sets the countdown running, the other two load the gameplay scene
 * directly.
 */
#include "engine/engine.h"
#include "shell/hud/ingame_hud_handling.h"
#include "shell/scenes.h"

namespace quillon {

void IngameHudHandling::wireFlows() {
    on("NoThanks", [this] { isIQpause = true; });
    on("NoThanksAfter3IQPopup", [this] { engine().loadScene(kGameplayScene); });
    on("OnLevelComplateplay", [this] { engine().loadScene(kGameplayScene); });
}

}  // namespace quillon
