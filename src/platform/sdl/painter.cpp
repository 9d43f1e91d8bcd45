/*
 * Walks a list of draw items from back to front and turns each into rectangle fills or texture
 * copies. `paint` and `prepare` share this walk: while `preparingUntil_` is set, `drawing()` is
 * false, sprites are only got ready and nothing is filled or copied. For each item `clipTo` sets
 * `clip_` first, because `canShow` and `fill` rely on it. Upright boxes are put together from
 * fills and four corners, bitmaps come from BitmapTextures, and the rest goes through
 * `paintSprite` to `copy`. With a software renderer, some turned items use sprites that are
 * already turned in their pixels.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <glm/vector_relational.hpp>

#include "platform/sdl/blend.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/sdl_media.h"

namespace quillon {
namespace {

constexpr long kSpareSpritesInViewports = 2;
// Each step is half a degree.
constexpr float kRadialFillSteps = 720;
constexpr float kLineHeightInEms = 1.25F;

// Whole turns count as upright too, such as 360 or -720 degrees.
bool isUpright(const DrawItem& item) {
    return std::fmod(item.rotation, 360.0F) == 0;
}

/// Nothing that lies beneath such an item needs drawing.
bool hidesTheStage(const DrawItem& item) {
    const auto* shape = std::get_if<Shape>(&item.content);
    // The comparison is with a shape that has nothing but this fill set, so an outline or a
    // rounded corner rules the item out.
    if (!shape || *shape != Shape{.fill = shape->fill} || shape->fill.a != SDL_ALPHA_OPAQUE) return false;
    const Vec2 half = item.size * glm::abs(item.scale) / 2.0F;
    const Rect rect{item.centre - half, item.centre + half};
    return item.opacity >= 1 && item.radialFill >= 1 && !item.clip && isUpright(item) && rect.contains({}) &&
           rect.contains(kStageSize);
}

// An alpha of 200 at opacity 0.5 becomes 100, and an opacity above 1 counts as 1. Callers have
// already skipped items with none, so the result stays within a byte.
Colour faded(Colour colour, float opacity) {
    colour.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(colour.a) * std::min(opacity, 1.0F)));
    return colour;
}

// The tint stays on the texture, which several items may share, so it must be set before each
// copy.
void setTint(SDL_Texture* texture, Colour tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

/// The outline becomes whole pixels, so that it is crisp and equally thick all round.
Shape inPixels(Shape shape, Vec2 pixelsPerUnit) {
    const float zoom = std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    shape.cornerRadius = std::round(std::max(shape.cornerRadius, 0.0F) * zoom);
    // An outline that rounds to nought still gets one pixel, while a width of nought or less means
    // no outline.
    shape.outlineWidth = shape.outlineWidth > 0 ? std::max(std::round(shape.outlineWidth * zoom), 1.0F) : 0;
    return shape;
}

}  // namespace

Renderer::Painter::Painter(SDL_Renderer* target, SdlMedia& media, SDL_Surface* canvas)
    : target_(target), media_(media), canvas_(canvas), sprites_(target, media), bitmaps_(target) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::Painter::paint(const DrawList& stage, Viewport viewport) {
    viewport_ = viewport;
    sprites_.takePrepared();
    paintUncovered(stage);
    // Both caches end their frame only after the painting, when it is known what was drawn.
    sprites_.endFrame(kSpareSpritesInViewports * viewport.area());
    bitmaps_.endFrame();
}

bool Renderer::Painter::prepare(const DrawList& soon, Viewport viewport,
                                std::chrono::steady_clock::time_point until) {
    viewport_ = viewport;
    preparingUntil_ = until;
    allPrepared_ = true;
    sprites_.takePrepared();
    paintUncovered(soon);
    // From here on `drawing()` is true again. The bitmap textures get no `endFrame` in this
    // method: preparing fetches none of them, so it would drop every one.
    preparingUntil_.reset();
    sprites_.sendMissing();
    return allPrepared_;
}

void Renderer::Painter::paintUncovered(const DrawList& stage) {
    // Searches from the top, so that the uppermost cover is found. The base of a reverse iterator
    // lies one past its item: with the cover at index 3 it points to 4, and the step back makes
    // the painting start with the cover itself.
    const auto cover = std::find_if(stage.rbegin(), stage.rend(), hidesTheStage);
    for (const DrawItem& item :
         std::span(cover == stage.rend() ? stage.begin() : cover.base() - 1, stage.end())) {
        // The clip is set last, and only for an item that has something to show.
        if (item.opacity <= 0 || item.radialFill <= 0 || !clipTo(item.clip)) continue;
        std::visit([&](const auto& content) { paint(item, content); }, item.content);
    }
    // Lifts the last item's clip, so that it does not limit what is drawn next on this target.
    SDL_RenderSetClipRect(target_, nullptr);
}

const Sprite* Renderer::Painter::sprite(const SpriteRecipe& recipe) {
    if (drawing()) return &sprites_.get(recipe);
    // The `&=` does not short-circuit, so later recipes still reach the cache after one was not
    // ready. The second argument tells it whether there is time left.
    allPrepared_ &= sprites_.prepare(recipe, std::chrono::steady_clock::now() < *preparingUntil_);
    return nullptr;
}

bool Renderer::Painter::clipTo(const std::optional<Rect>& clip) {
    // Without a clip of its own an item is still held to the viewport. An empty intersection makes
    // this method return false, and the item is skipped.
    const SDL_Rect wanted = clip ? viewport_.toPixels(*clip) : viewport_.pixels;
    return SDL_IntersectRect(&wanted, &viewport_.pixels, &clip_) &&
           SDL_RenderSetClipRect(target_, &clip_) == 0;
}

void Renderer::Painter::paint(const DrawItem& item, const Shape& shape) {
    if (!canShow(item, item.size)) return;
    // A box that is oval, turned or only partly filled round cannot be made of upright rectangles
    // and needs a sprite.
    if (!shape.oval && isUpright(item) && item.radialFill >= 1) return paintUprightBox(item, shape);
    const auto resolution = Resolution::of(item.size, glm::abs(item.scale), viewport_);
    SpriteRecipe recipe{inPixels(shape, resolution.pixelsPerUnit), resolution.toPixels(item.size)};
    // Turning costs a software renderer more than rasterising does, and a shape looks the same mirrored.
    if (software_ && !isUpright(item) && item.radialFill >= 1 && resolution.stretch == Vec2(1))
        return paintTurned(item, recipe, kWhite);
    paintSprite(item, recipe, resolution.stretch, kWhite);
}

void Renderer::Painter::paint(const DrawItem& item, const Picture& picture) {
    if (!canShow(item, item.size)) return;
    // A picture that keeps its proportions is fitted first, and only then squashed by an uneven scale.
    const Vec2 scale = glm::abs(item.scale);
    // With a scale of 2 by 1, a picture that keeps its proportions is rasterised for 2 by 2, and
    // `stretch` then halves its height.
    const Vec2 rasterScale = picture.stretch ? scale : Vec2(std::max(scale.x, scale.y));
    const auto resolution = Resolution::of(item.size, rasterScale, viewport_);
    // The tint is left out, so that one sprite serves every tint; `setTint` applies it when
    // drawing.
    SpriteRecipe recipe{.content = Picture{.path = picture.path, .stretch = picture.stretch},
                        .room = resolution.toPixels(item.size),
                        .version = Pictures::version(picture.path)};
    const Vec2 stretch = resolution.stretch * (scale / rasterScale);
    // A software renderer turns a picture anew each time that it draws it, but rasterising one at every
    // angle that it moves through would cost more. So it is turned in its pixels where it has been got ready
    // at its angle, and it is got ready upright too, for the angle that it may move to.
    if (software_ && !isUpright(item) && item.radialFill >= 1 && stretch == Vec2(1)) {
        SpriteRecipe turnedRecipe = recipe;
        turnedRecipe.turn = std::fmod(item.rotation, 360.0F);
        // Mirroring has to be part of the recipe, because `paintTurned` removes the sign of the
        // scale and `copy` will not flip the sprite.
        turnedRecipe.mirrored = glm::lessThan(item.scale, Vec2(0));
        if (!drawing()) paintTurned(item, turnedRecipe, picture.tint);
        if (drawing() && sprites_.has(turnedRecipe)) return paintTurned(item, turnedRecipe, picture.tint);
    }
    paintSprite(item, recipe, stretch, picture.tint);
}

void Renderer::Painter::paint(const DrawItem& item, const TextLine& line) {
    const Vec2 size{media_.textWidth(line.text, line.size, line.weight), line.size * kLineHeightInEms};
    if (!canShow(item, size)) return;
    const Vec2 scale = glm::abs(item.scale);
    const Vec2 rasterScale(std::max(scale.x, scale.y));
    const auto resolution = Resolution::of(size, rasterScale, viewport_);
    // The size in the recipe is in pixels: 20 units at 2 pixels each give 40. The colour is
    // applied as a tint, so differently coloured lines can share a sprite.
    paintSprite(item, {TextLine{line.text, line.size * resolution.pixelsPerUnit.y, line.weight}},
                resolution.stretch * (scale / rasterScale), line.colour);
}

void Renderer::Painter::paint(const DrawItem& item, const Pixels& pixels) {
    // Bitmaps have no preparation; their textures are brought up to date as they are drawn.
    if (!drawing() || !pixels.bitmap || pixels.bitmap->pixels().empty() || !canShow(item, item.size)) return;
    const auto resolution = Resolution::of(item.size, glm::abs(item.scale), viewport_);
    const PixelSize shownSize = resolution.toPixels(item.size);
    SDL_Texture* texture = bitmaps_.get(pixels.bitmap, shownSize);
    setTint(texture, faded(kWhite, item.opacity));
    const Vec2 size = Vec2(shownSize) * resolution.stretch;
    copy(item, texture, size, size / 2.0F, resolution.stretch == Vec2(1));
}

// Only the corners need a texture. No two parts overlap, so a translucent box is even throughout.
void Renderer::Painter::paintUprightBox(const DrawItem& item, const Shape& shape) {
    const Vec2 scale = glm::abs(item.scale);
    const Vec2 half = item.size * scale / 2.0F;
    auto [x, y, width, height] = viewport_.toPixels(Rect{item.centre - half, item.centre + half});
    // A very thin box keeps at least one pixel instead of vanishing.
    width = std::max(width, 1);
    height = std::max(height, 1);

    const Shape box = inPixels(shape, scale * viewport_.pixelsPerUnit());
    // The corner squares must hold both the rounding and the outline, but may not overlap. A box
    // of 100 by 40 with radius 12 and outline 3 has `corner` 12, `edge` 3, `across` 76 and `down`
    // 16.
    const int corner =
        std::min({static_cast<int>(std::max(box.cornerRadius, box.outlineWidth)), width / 2, height / 2});
    const int edge = std::min(static_cast<int>(box.outlineWidth), corner);
    const int across = width - 2 * corner;
    const int down = height - 2 * corner;
    // In that example the fill is a 94 by 16 middle between two strips of 76 by 9, all inside the
    // outline.
    fill({{x + corner, y + edge, across, corner - edge},
          {x + edge, y + corner, width - 2 * edge, down},
          {x + corner, y + height - corner, across, corner - edge}},
         faded(box.fill, item.opacity));
    fill({{x + corner, y, across, edge},
          {x + corner, y + height - edge, across, edge},
          {x, y + corner, edge, down},
          {x + width - edge, y + corner, edge, down}},
         faded(box.outline, item.opacity));
    // Without corners the rectangles above already cover the whole box.
    if (corner == 0) return;

    // The sprite is a box of nothing but its four corners, so boxes of different sizes with the
    // same corners share it.
    const Sprite* cornerSprite = sprite({box, PixelSize(2 * corner)});
    SDL_Texture* corners = cornerSprite ? cornerSprite->texture.get() : nullptr;
    if (corners == nullptr) return;
    setTint(corners, faded(kWhite, item.opacity));
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            // Takes one quarter of the sprite, past the border around its content.
            const SDL_Rect from{Sprite::kBorder + column * corner, Sprite::kBorder + row * corner, corner,
                                corner};
            const SDL_Rect to{x + column * (width - corner), y + row * (height - corner), corner, corner};
            SDL_RenderCopy(target_, corners, &from, &to);
        }
    }
}

void Renderer::Painter::paintSprite(const DrawItem& item, SpriteRecipe recipe, Vec2 stretch, Colour tint) {
    // Rounding to steps limits how many sprites a moving fill needs. It rounds up, so the smallest
    // fill still shows one step: 0.5001 becomes 361 of 720.
    recipe.radialFill = std::min(std::ceil(item.radialFill * kRadialFillSteps) / kRadialFillSteps, 1.0F);
    const Sprite* made = sprite(recipe);
    if (!made || !made->texture) return;
    setTint(made->texture.get(), faded(tint, item.opacity));
    copy(item, made->texture.get(), Vec2(made->size) * stretch, made->anchor * stretch, stretch == Vec2(1));
}

void Renderer::Painter::paintTurned(const DrawItem& item, SpriteRecipe recipe, Colour tint) {
    // The turn moves from the item to the recipe; left in both, it would be applied twice.
    recipe.turn = std::fmod(item.rotation, 360.0F);
    DrawItem upright = item;
    upright.rotation = 0;
    upright.scale = glm::abs(item.scale);
    paintSprite(upright, recipe, Vec2(1), tint);
}

void Renderer::Painter::copy(const DrawItem& item, SDL_Texture* texture, Vec2 size, Vec2 anchor, bool snap) {
    const auto mirrored = glm::lessThan(item.scale, Vec2(0));
    // Flipping mirrors the texture within its rectangle, so the anchor moves to the other side: 30
    // of a width of 100 becomes 70.
    anchor = glm::mix(anchor, size - anchor, mirrored);
    Vec2 corner = viewport_.toPixels(item.centre) - anchor;
    // Whole pixels keep an unstretched sprite sharp. A turned or stretched one is filtered anyway
    // and keeps its exact place.
    if (snap && isUpright(item)) corner = glm::floor(corner + 0.5F);

    const SDL_FRect to{corner.x, corner.y, size.x, size.y};
    const SDL_FPoint pivot{anchor.x, anchor.y};
    const int flip = (mirrored.x ? SDL_FLIP_HORIZONTAL : 0) | (mirrored.y ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles, so a positive rotation of an item turns it
    // anticlockwise.
    SDL_RenderCopyExF(target_, texture, nullptr, &to, -item.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::Painter::fill(std::initializer_list<SDL_Rect> rects, Colour colour) {
    if (colour.a == 0 || !drawing()) return;
    const bool opaque = colour.a == SDL_ALPHA_OPAQUE;
    // A software renderer fills many times faster than it blends, and its blending is slow.
    SDL_Surface* blendable = opaque ? nullptr : canvas();
    // SDL queues its drawing, while `blendFill` writes to the surface at once. What was drawn
    // earlier must land first, or it would cover this fill.
    if (blendable) SDL_RenderFlush(target_);
    SDL_SetRenderDrawBlendMode(target_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, colour.r, colour.g, colour.b, colour.a);
    for (const SDL_Rect& rect : rects) {
        SDL_Rect clipped{};
        // `blendFill` knows nothing of the renderer's clip, so the rectangle is cut to it here.
        if (!SDL_IntersectRect(&rect, &clip_, &clipped)) continue;
        // SDL's own fill steps in where `blendFill` declines the surface.
        if (!blendable || !blendFill(*blendable, clipped, colour)) SDL_RenderFillRect(target_, &clipped);
    }
}

SDL_Surface* Renderer::Painter::canvas() const {
    // While a texture is the render target, drawing does not go to the canvas or the window.
    if (!software_ || SDL_GetRenderTarget(target_) != nullptr) return nullptr;
    if (canvas_) return canvas_;
    SDL_Window* window = SDL_RenderGetWindow(target_);
    // SDL invalidates a window's surface when the window is resized, so it is asked for each time
    // and not kept.
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool Renderer::Painter::canShow(const DrawItem& item, Vec2 size) const {
    const Vec2 half = size * glm::abs(item.scale) * viewport_.pixelsPerUnit() / 2.0F;
    // Written as a negation so that a size that is not a number is refused too.
    if (!(half.x > 0 && half.y > 0)) return false;
    // A turned item may reach as far as half its diagonal: halves of 30 and 40 give 50. The extra
    // pixel allows for rounding.
    const Vec2 reach = (isUpright(item) ? half : Vec2(glm::length(half))) + 1.0F;
    const Vec2 clipHalf = Vec2(clip_.w, clip_.h) / 2.0F;
    const Vec2 apart = glm::abs(viewport_.toPixels(item.centre) - Vec2(clip_.x, clip_.y) - clipHalf);
    // Two boxes overlap when their centres are closer on both axes than their halves together.
    return glm::all(glm::lessThan(apart, reach + clipHalf));
}

}  // namespace quillon
