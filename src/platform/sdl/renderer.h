#pragma once

#include <chrono>
#include <memory>

#include <SDL_render.h>

#include "platform/drawing.h"

namespace quillon {

class SdlMedia;

/// Draws the stage with an SDL renderer, accelerated or not. It owns textures, so it must go before that
/// does.
class Renderer {
public:
    /// A software renderer that has no window may be given the surface that it draws on, and then blends
    /// faster.
    Renderer(SDL_Renderer* target, SdlMedia& media, SDL_Surface* canvas = nullptr);
    ~Renderer();

    /// Fits the stage to the viewport and touches nothing outside it. Clearing and presenting are the
    /// caller's.
    void draw(const DrawList& stage, SDL_Rect viewportPixels);
    /// Makes what drawing `soon` will need, as far as it can until `until`, and keeps what is made until
    /// that is drawn or no longer asked for. It draws nothing. True once all of it is ready.
    bool prepare(const DrawList& soon, SDL_Rect viewportPixels, std::chrono::steady_clock::time_point until);

private:
    class Painter;
    std::unique_ptr<Painter> painter_;
};

}  // namespace quillon
