#include "shell/menu/splash_script.h"

#include "engine/engine.h"
#include "shell/first_run.h"
#include "shell/scenes.h"

namespace quillon {

void SplashScript::wire() {
    on("OnPlayButton", [this] { engine().loadScene(kGameplayScene); });
}

void SplashScript::start() {
    engine().platform().device.keepScreenAwake();
    writeDefaults(store(), engine().platform().clock.now());
}

}  // namespace quillon
