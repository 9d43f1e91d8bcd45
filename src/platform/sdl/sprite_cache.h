#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <variant>

#include "platform/sdl/handles.h"
#include "platform/sdl/raster.h"

namespace quillon {

class SdlMedia;

/// All that decides a sprite's pixels. Measures are in pixels; tints are applied in drawing and left out.
struct SpriteRecipe {
    std::variant<Shape, Picture, TextLine> content;
    PixelSize room{};  ///< Text takes what it needs.
    float radialFill = 1;
    std::filesystem::file_time_type version{};

    bool operator==(const SpriteRecipe&) const = default;
};

struct Sprite {
    static constexpr int kBorder = 1;

    SdlHandle<SDL_Texture> texture;  ///< Null if it could not be made.
    PixelSize size{};                ///< With the clear border.
    Vec2 anchor{};                   ///< The point, from the top left, that goes on an item's centre.
};

/// Makes textures when they are first drawn and keeps those that were drawn last.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, SdlMedia& media) : renderer_(renderer), media_(media) {}

    /// Good until the frame ends.
    const Sprite& get(const SpriteRecipe& recipe);
    /// Of the sprites that this frame did not use, drops the oldest until no more than so many pixels are
    /// left.
    void endFrame(long sparePixels);

private:
    struct Entry {
        Sprite sprite;
        std::uint64_t lastFrame = 0;
    };
    struct Hash {
        std::size_t operator()(const SpriteRecipe& recipe) const;
    };

    Sprite make(const SpriteRecipe& recipe);

    SDL_Renderer* renderer_;
    SdlMedia& media_;
    std::unordered_map<SpriteRecipe, Entry, Hash> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace quillon
