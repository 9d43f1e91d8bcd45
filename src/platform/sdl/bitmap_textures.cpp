/*
 * Keeps one texture per bitmap from frame to frame and uploads only the part that has changed.
 * `get` makes a whole texture when the shown size is new and otherwise has `update` patch the old
 * one from the bitmap's revision. `endFrame` has to follow the drawing of each frame, because it
 * drops what was not fetched since the last one.
 */
#include "platform/sdl/bitmap_textures.h"

namespace quillon {
namespace {

/// The area after zooming, with a margin, as far as it lies within a picture of this size.
Bitmap::Area zoomed(Bitmap::Area area, Vec2 zoom, int margin, PixelSize size) {
    const PixelSize from = glm::max(PixelSize(glm::floor(Vec2(area.left, area.top) * zoom)) - margin, 0);
    const PixelSize to = glm::min(PixelSize(glm::ceil(Vec2(area.right, area.bottom) * zoom)) + margin, size);
    return {from.x, from.y, to.x, to.y};
}

Bitmap texels(const Bitmap& bitmap, PixelSize size, Bitmap::Area area) {
    Bitmap patch = resample(bitmap, size, area);
    bleedEdges(patch);
    return patch;
}

}  // namespace

SDL_Texture* BitmapTextures::get(const std::shared_ptr<Bitmap>& bitmap, PixelSize shownSize) {
    const PixelSize size = glm::min(shownSize, {bitmap->width(), bitmap->height()});
    // A new entry has size nought, so for any larger size it takes the branch that makes the whole
    // texture.
    Entry& entry = entries_[bitmap];
    if (entry.size == size) {
        update(entry, *bitmap);
    } else {
        entry = {textureOf(renderer_, texels(*bitmap, size, {0, 0, size.x, size.y})), size};
    }
    entry.revision = bitmap->revision();
    entry.drawn = true;
    return entry.texture.get();
}

void BitmapTextures::endFrame() {
    // Destroys the textures of these entries too, so a pointer from `get` must not be kept beyond
    // this call.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [bitmap, entry] : entries_) entry.drawn = false;
}

void BitmapTextures::update(Entry& entry, const Bitmap& bitmap) {
    const Bitmap::Area changed = bitmap.changedSince(entry.revision);
    if (changed.empty()) return;
    // Colour bleeds one texel beyond the change, and into those texels from one further out.
    const Vec2 zoom = Vec2(entry.size) / Vec2(bitmap.width(), bitmap.height());
    const Bitmap::Area stale = zoomed(changed, zoom, 1, entry.size);
    // At half size, a change from 10 to 20 covers texels 5 to 10, so 4 to 11 are stale and 3 to 12
    // are needed to compute them.
    const Bitmap::Area needed = zoomed(changed, zoom, 2, entry.size);
    if (stale.empty()) return;

    const Bitmap patch = texels(bitmap, entry.size, needed);
    // The patch starts at `needed`, so the upload skips its extra margin. At the picture's edge
    // both areas are cut off alike and the offset is nought.
    const auto firstRow = patch.row(stale.top - needed.top);
    const SDL_Rect target{stale.left, stale.top, stale.right - stale.left, stale.bottom - stale.top};
    SDL_UpdateTexture(entry.texture.get(), &target, &firstRow[stale.left - needed.left],
                      static_cast<int>(firstRow.size_bytes()));
}

}  // namespace quillon
