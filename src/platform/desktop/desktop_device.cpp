/*
 * Advances the simulated phone, draws its overlays and passes two requests on to SDL. The host
 * steps it just before each game step and paints it after the game, so that the dots lie on top.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "platform/desktop/overlay_style.h"
#include "platform/log.h"

namespace quillon {

void DesktopDevice::step() {
    // The badge reads the motion, so the motion has to move on first.
    motion_.step();
    badge_.step(motion_);
}

void DesktopDevice::paint(DrawList& list) const {
    using namespace overlay;
    if (const auto pivot = hand_.pivot()) list.push_back(disc(*pivot, 7, kInk, kWhite, 2));
    for (const Vec2 dot : hand_.dots()) {
        list.push_back(disc(dot, Hand::kDotRadius, kSun, kInk, 4));
        list.back().opacity = 0.8F;
    }
    badge_.paint(list);
}

void DesktopDevice::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

// A failure is only logged; the caller gets no sign of it.
void DesktopDevice::openUrl(const std::string& url) {
    // The desktop would just as readily open a local file or start another program.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        log::error("not a web address: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("cannot open " + url + ": " + SDL_GetError());
    }
}

}  // namespace quillon
