/*
 * Turns recipes into textures and keeps those between frames. A recipe that is wanted early is
 * noted as missing, rasterised in a batch on another thread, taken back as pixels, and made into a
 * texture on the caller's thread; drawing can also do all of that at once. Of the cache's members,
 * the other thread is handed the media by reference and a list of recipes that it owns. Each use
 * stamps the current frame number, and ending the frame compares those stamps before it counts on.
 */
#include "platform/sdl/sprite_cache.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include <sys/resource.h>

#include "platform/log.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/sdl_media.h"

namespace quillon {
namespace {

/// Of the thread that rasterises ahead: less urgent than drawing, on Linux where a thread has its own.
constexpr int kPreparingNiceness = 10;

/// What the smallest texture costs a driver.
constexpr long kLeastCostPixels = 64 * 64;

// A sprite of 10 by 10 counts as 4096 pixels, and so does an empty one that failed.
long costOf(const Sprite& sprite) {
    return std::max(long{sprite.size.x} * sprite.size.y, kLeastCostPixels);
}

struct Raster {
    Bitmap bitmap;
    std::optional<float> middle{};  ///< From the top, where that is not half way down.
};

Raster rasteriseContent(const SpriteRecipe& recipe, SdlMedia& media) {
    if (const auto* shape = std::get_if<Shape>(&recipe.content)) {
        return {recipe.turn == 0 ? rasteriseShape(*shape, recipe.room)
                                 : rasteriseTurnedShape(*shape, recipe.room, recipe.turn)};
    }
    if (const auto* picture = std::get_if<Picture>(&recipe.content)) {
        const auto fit = picture->stretch ? Pictures::Fit::Stretch : Pictures::Fit::KeepProportions;
        return {media.pictures().rasterise(picture->path, recipe.room, fit)};
    }
    const auto& text = std::get<TextLine>(recipe.content);
    auto line = media.fonts().rasterise(text.text, text.size, text.weight);
    return {std::move(line.bitmap), line.capitalsMiddle};
}

}  // namespace

const Sprite& SpriteCache::get(const SpriteRecipe& recipe) {
    // The entry goes in before the sprite is made. If making it fails, the empty sprite stays, so
    // the error is logged once and not again in every frame.
    auto [found, isNew] = entries_.try_emplace(recipe);
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    if (!isNew) return entry.sprite;
    try {
        if (const auto rastered = rastered_.find(recipe); rastered != rastered_.end()) {
            entry.sprite = spriteOf(rastered->second.pixels);
            rastered_.erase(rastered);
        } else {
            entry.sprite = spriteOf(rasterise(recipe, media_));
        }
    } catch (const std::runtime_error& error) {
        log::error(error.what());
    }
    return entry.sprite;
}

bool SpriteCache::prepare(const SpriteRecipe& recipe, bool now) {
    if (const auto found = entries_.find(recipe); found != entries_.end()) {
        // The stamp keeps the sprite from being dropped when this frame ends.
        found->second.lastFrame = frame_;
        return true;
    }
    if (const auto rastered = rastered_.find(recipe); rastered != rastered_.end()) {
        rastered->second.lastFrame = frame_;
        // This moves the waiting pixels into a texture and removes them from `rastered_`.
        if (now) get(recipe);
        return now;
    }
    if (std::holds_alternative<TextLine>(recipe.content)) {
        if (now) get(recipe);
        return now;
    }
    // While a batch is running nothing is noted, so the caller has to ask again in a later frame.
    // The search keeps a recipe from being rasterised twice in one batch.
    if (!preparing_.valid() && std::ranges::find(missing_, recipe) == missing_.end())
        missing_.push_back(recipe);
    return false;
}

void SpriteCache::takePrepared() {
    // Waiting for zero seconds only asks whether the batch is done, so drawing is not held up.
    if (!preparing_.valid() || preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Getting the result also leaves `preparing_` invalid, which is what lets the next batch be
    // noted and sent.
    for (Prepared& prepared : preparing_.get()) {
        // Drawing may have needed the sprite meanwhile and made it itself.
        if (entries_.contains(prepared.recipe)) continue;
        if (prepared.pixels) {
            // Stamped with this frame, the pixels outlast its end, but must be asked for again in
            // the next.
            rastered_.insert_or_assign(std::move(prepared.recipe),
                                       Waiting{std::move(*prepared.pixels), frame_});
        } else {
            // It stays empty, as if drawing had tried it.
            entries_[std::move(prepared.recipe)].lastFrame = frame_;
            log::error(prepared.error);
        }
    }
}

// The exchange leaves the list empty for the next batch. The media is passed by reference and has
// to outlive the thread's work.
void SpriteCache::sendMissing() {
    if (!preparing_.valid() && !missing_.empty()) {
        preparing_ =
            std::async(std::launch::async, rasteriseAll, std::exchange(missing_, {}), std::ref(media_));
    }
}

void SpriteCache::endFrame(long sparePixels) {
    std::vector<decltype(entries_)::iterator> unused;
    long unusedPixels = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastFrame == frame_) continue;
        unused.push_back(entry);
        unusedPixels += costOf(entry->second.sprite);
    }
    // Waiting pixels have no allowance of their own: one frame without being asked for drops them.
    std::erase_if(rastered_, [&](const auto& waiting) { return waiting.second.lastFrame != frame_; });
    ++frame_;
    if (unusedPixels <= sparePixels) return;

    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
    // Needs no check for the end as long as `sparePixels` is not negative, since dropping
    // everything brings the sum to zero. With 10000 to spare and unused costs of 8000, 4096 and
    // 4096, dropping the first leaves 8192 and stops.
    for (auto oldest = unused.begin(); unusedPixels > sparePixels; ++oldest) {
        unusedPixels -= costOf((*oldest)->second.sprite);
        entries_.erase(*oldest);
    }
}

// The order matters: the sector is cut before the border goes round it, and colours bleed once the
// border is there to receive them. Only then is a picture turned, so that its edges mix with clear
// pixels of the right colour.
SpriteCache::Rastered SpriteCache::rasterise(const SpriteRecipe& recipe, SdlMedia& media) {
    auto [bitmap, middle] = rasteriseContent(recipe, media);
    if (recipe.radialFill < 1) keepSector(bitmap, recipe.radialFill);
    Vec2 anchor = Vec2(bitmap.width(), bitmap.height()) / 2.0F;
    anchor.y = middle.value_or(anchor.y);

    Bitmap bordered = withBorder(bitmap);
    bleedEdges(bordered);
    // A turned shape was already drawn turned. The anchor was measured without the border, so it
    // moves by that: 100 by 40 gives (50, 20), then (51, 21).
    if (recipe.turn == 0 || !std::holds_alternative<Picture>(recipe.content))
        return {std::move(bordered), anchor + Vec2(Sprite::kBorder)};
    Bitmap held = turned(bordered, recipe.turn, recipe.mirrored);
    return {std::move(held), Vec2(held.width(), held.height()) / 2.0F};
}

std::vector<SpriteCache::Prepared> SpriteCache::rasteriseAll(const std::vector<SpriteRecipe>& recipes,
                                                             SdlMedia& media) {
    // It gives way to the thread that draws, and so do the threads that it starts.
    setpriority(PRIO_PROCESS, 0, kPreparingNiceness);
    std::vector<Prepared> all;
    for (const SpriteRecipe& recipe : recipes) {
        Prepared& prepared = all.emplace_back(Prepared{.recipe = recipe});
        // Each recipe fails by itself, and the rest of the batch goes on. An exception of another
        // kind ends the batch and comes out where its result is taken.
        try {
            prepared.pixels = rasterise(recipe, media);
        } catch (const std::runtime_error& error) {
            prepared.error = error.what();
        }
    }
    return all;
}

Sprite SpriteCache::spriteOf(const Rastered& pixels) const {
    return {quillon::textureOf(renderer_, pixels.bordered),
            {pixels.bordered.width(), pixels.bordered.height()},
            pixels.anchor};
}

// Leaves out fields such as the turn and the version; recipes that differ only there share a hash
// and are told apart by comparison. A room of 3 by 5 gives 3 * 65536 + 5 = 196613.
std::size_t SpriteCache::Hash::operator()(const SpriteRecipe& recipe) const {
    std::string_view name;
    if (const auto* picture = std::get_if<Picture>(&recipe.content)) name = picture->path;
    if (const auto* line = std::get_if<TextLine>(&recipe.content)) name = line->text;
    const std::size_t room = static_cast<std::size_t>(recipe.room.x) << 16 | recipe.room.y;
    return std::hash<std::string_view>{}(name) ^ std::hash<float>{}(recipe.radialFill) ^ room;
}

}  // namespace quillon
