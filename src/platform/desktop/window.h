#pragma once

#include <SDL.h>

#include <chrono>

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
    /// Gets ready what showing `soon` will need, for as long as half a step has not yet passed since
    /// `frameBegan`, and keeps what is ready for as long as it is asked for.
    void prepare(const DrawList& soon, std::chrono::steady_clock::time_point frameBegan);
    /// The window has lost its picture or changed its size.
    void invalidate() { stale_ = true; }
    /// The graphics device has lost its textures.
    void resetRenderer();

    /// In the units of mouse events, which on a dense display are not pixels.
    Vec2 size() const;
    Vec2 toStage(Vec2 point) const;

private:
    Vec2 pixelSize() const;
    SDL_Rect stagePixels() const;

    SdlMedia& media_;
    std::optional<Subsystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
    std::optional<Renderer> renderer_;
    DrawList shown_;
    bool stale_ = true;
};

}  // namespace quillon
