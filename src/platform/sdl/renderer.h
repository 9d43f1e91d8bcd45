#pragma once

#include <memory>

#include <SDL_render.h>

#include "platform/drawing.h"

namespace quillon {

class SdlMedia;

/// Draws the stage with an SDL renderer, accelerated or not. It owns textures, so it must go before that
/// does.
class Renderer {
public:
    Renderer(SDL_Renderer* target, SdlMedia& media);
    ~Renderer();

    /// Fits the stage to the viewport and touches nothing outside it. Clearing and presenting are the
    /// caller's.
    void draw(const DrawList& stage, SDL_Rect viewportPixels);

private:
    class Painter;
    std::unique_ptr<Painter> painter_;
};

}  // namespace quillon
