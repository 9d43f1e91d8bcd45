#pragma once

#include <SDL.h>

#include "platform/desktop/subsystem.h"
#include "platform/drawing.h"
#include "platform/sdl/renderer.h"

namespace quillon {

class SdlMedia;

class Window {
public:
    /// Throws if there is no display.
    explicit Window(SdlMedia& media);

    /// Does nothing if the window already shows this list.
    void show(const DrawList& list);
    /// The window has lost its picture or changed its size.
    void invalidate() { stale_ = true; }
    /// The graphics device has lost its textures.
    void resetRenderer();

    /// In the units of mouse events, which on a dense display are not pixels.
    Vec2 size() const;
    Vec2 toStage(Vec2 point) const;

private:
    Vec2 pixelSize() const;

    SdlMedia& media_;
    std::optional<Subsystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
    std::optional<Renderer> renderer_;
    DrawList shown_;
    bool stale_ = true;
};

}  // namespace quillon
