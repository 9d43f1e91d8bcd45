#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL_render.h>

#include "platform/bitmap.h"

namespace quillon {

/// The layout of a Colour in memory.
inline constexpr Uint32 kColourFormat = SDL_PIXELFORMAT_RGBA32;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <typename Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

/// Takes what SDL has made, or throws with SDL's reason why it has not.
template <typename Object>
SdlHandle<Object> owned(Object* made) {
    if (made == nullptr) throw std::runtime_error(SDL_GetError());
    return SdlHandle<Object>(made);
}

Bitmap bitmapOf(SDL_Surface& surface);
/// A blended, smoothly filtered texture that holds these pixels.
SdlHandle<SDL_Texture> textureOf(SDL_Renderer* renderer, const Bitmap& bitmap);

}  // namespace quillon
