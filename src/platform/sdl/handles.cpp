/*
 * Copies pixels from SDL's surfaces into bitmaps and from bitmaps into textures, with
 * kColourFormat as the common layout.
 */
#include "platform/sdl/handles.h"

namespace quillon {

Bitmap bitmapOf(SDL_Surface& surface) {
    const auto converted = owned(SDL_ConvertSurfaceFormat(&surface, kColourFormat, 0));
    Bitmap bitmap(surface.w, surface.h);
    // A surface may pad its rows, so each side is given its own pitch.
    SDL_ConvertPixels(surface.w, surface.h, kColourFormat, converted->pixels, converted->pitch, kColourFormat,
                      bitmap.pixels().data(), static_cast<int>(bitmap.row(0).size_bytes()));
    return bitmap;
}

SdlHandle<SDL_Texture> textureOf(SDL_Renderer* renderer, const Bitmap& bitmap) {
    // A static texture can still be changed by SDL_UpdateTexture, as BitmapTextures does.
    auto texture = owned(SDL_CreateTexture(renderer, kColourFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                           bitmap.height()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels().data(),
                      static_cast<int>(bitmap.row(0).size_bytes()));
    return texture;
}

}  // namespace quillon
