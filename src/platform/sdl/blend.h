#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>

#include "platform/geometry.h"

namespace quillon {

/// Blends a colour over what the rectangle of the surface shows, to the very pixels of SDL's own
/// translucent fill. That goes a pixel at a time, and costs a software renderer more than anything else
/// that it draws; this goes many bytes at a time. False, having done nothing, unless each pixel is four
/// bytes of eight bits each.
bool blendFill(SDL_Surface& surface, SDL_Rect rect, Colour colour);

}  // namespace quillon
