#pragma once

#include <chrono>
#include <optional>

#include "platform/sdl/bitmap_textures.h"
#include "platform/sdl/placement.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sprite_cache.h"

namespace quillon {

/// Turns draw items into SDL's fills and copies.
class Renderer::Painter {
public:
    Painter(SDL_Renderer* target, SdlMedia& media, SDL_Surface* canvas);

    void paint(const DrawList& stage, Viewport viewport);
    /// True if all of it is ready.
    bool prepare(const DrawList& soon, Viewport viewport, std::chrono::steady_clock::time_point until);

private:
    void paintUncovered(const DrawList& stage);
    bool drawing() const { return !preparingUntil_; }
    /// Null while preparing, when the sprite has been made or kept.
    const Sprite* sprite(const SpriteRecipe& recipe);
    /// False if nothing can show.
    bool clipTo(const std::optional<Rect>& clip);

    void paint(const DrawItem& item, const Shape& shape);
    void paint(const DrawItem& item, const Picture& picture);
    void paint(const DrawItem& item, const TextLine& line);
    void paint(const DrawItem& item, const Pixels& pixels);

    void paintUprightBox(const DrawItem& item, const Shape& shape);
    void paintSprite(const DrawItem& item, SpriteRecipe recipe, Vec2 stretch, Colour tint);
    /// A sprite whose recipe turns it as the item is turned.
    void paintTurned(const DrawItem& item, SpriteRecipe recipe, Colour tint);
    void copy(const DrawItem& item, SDL_Texture* texture, Vec2 size, Vec2 anchor, bool snap);
    void fill(std::initializer_list<SDL_Rect> rects, Colour colour);
    bool canShow(const DrawItem& item, Vec2 size) const;
    /// Where a software renderer draws; null for any other.
    SDL_Surface* canvas() const;

    SDL_Renderer* target_;
    SdlMedia& media_;
    SDL_Surface* canvas_;
    SpriteCache sprites_;
    BitmapTextures bitmaps_;
    Viewport viewport_;
    SDL_Rect clip_{};
    /// It turns a texture anew each time that it draws it turned.
    bool software_ = false;
    std::optional<std::chrono::steady_clock::time_point> preparingUntil_;
    bool allPrepared_ = false;
};

}  // namespace quillon
