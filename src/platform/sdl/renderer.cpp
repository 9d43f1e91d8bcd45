/*
 * Passes drawing and preparing on to a painter that it creates and owns.
 */
#include "platform/sdl/renderer.h"

#include "platform/sdl/painter.h"

namespace quillon {

Renderer::Renderer(SDL_Renderer* target, SdlMedia& media, SDL_Surface* canvas)
    : painter_(std::make_unique<Painter>(target, media, canvas)) {}

// Defined here because deleting through the unique_ptr needs the complete Painter, which the
// header only declares.
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& stage, SDL_Rect viewportPixels) {
    painter_->paint(stage, {viewportPixels});
}

bool Renderer::prepare(const DrawList& soon, SDL_Rect viewportPixels,
                       std::chrono::steady_clock::time_point until) {
    return painter_->prepare(soon, {viewportPixels}, until);
}

}  // namespace quillon
