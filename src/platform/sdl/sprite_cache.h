#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/raster.h"

namespace quillon {

class SdlMedia;

/// All that decides a sprite's pixels. Measures are in pixels; tints are applied in drawing and left out.
struct SpriteRecipe {
    std::variant<Shape, Picture, TextLine> content;
    PixelSize room{};  ///< Text takes what it needs.
    float radialFill = 1;
    float turn = 0;              ///< Degrees anticlockwise that a shape or a picture is turned in its pixels.
    glm::bvec2 mirrored{false};  ///< Of a turned picture, before it is turned.
    std::filesystem::file_time_type version{};

    bool operator==(const SpriteRecipe&) const = default;
};

struct Sprite {
    static constexpr int kBorder = 1;

    SdlHandle<SDL_Texture> texture;  ///< Null if it could not be made.
    PixelSize size{};                ///< With the clear border.
    Vec2 anchor{};                   ///< The point, from the top left, that goes on an item's centre.
};

/// Makes textures when they are first drawn, or before, and keeps those that were drawn last.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, SdlMedia& media) : renderer_(renderer), media_(media) {}

    /// Good until the frame ends.
    const Sprite& get(const SpriteRecipe& recipe);
    /// Gets a sprite ready before it is drawn, and keeps one that is ready for another frame, as if it had
    /// been drawn. Pictures and shapes are rasterised on another thread; a text is rasterised, and what
    /// that thread has made becomes a texture, only if `now`. True if it is ready.
    bool prepare(const SpriteRecipe& recipe, bool now);
    /// Made or ready to be made at once.
    bool has(const SpriteRecipe& recipe) const {
        return entries_.contains(recipe) || rastered_.contains(recipe);
    }
    /// Takes in what the other thread has finished, if it has.
    void takePrepared();
    /// Gives the other thread what `prepare` has found missing, once it is free.
    void sendMissing();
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
    /// A sprite's pixels, before they become a texture.
    struct Rastered {
        Bitmap bordered;
        Vec2 anchor{};
    };
    struct Waiting {
        Rastered pixels;
        std::uint64_t lastFrame = 0;
    };
    struct Prepared {
        SpriteRecipe recipe;
        std::optional<Rastered> pixels;
        std::string error;  ///< Why there are none.
    };

    /// Any but a text may be rasterised on another thread.
    static Rastered rasterise(const SpriteRecipe& recipe, SdlMedia& media);
    static std::vector<Prepared> rasteriseAll(const std::vector<SpriteRecipe>& recipes, SdlMedia& media);
    Sprite spriteOf(const Rastered& pixels) const;

    SDL_Renderer* renderer_;
    SdlMedia& media_;
    std::unordered_map<SpriteRecipe, Entry, Hash> entries_;
    std::uint64_t frame_ = 0;
    std::vector<SpriteRecipe> missing_;
    /// Made by the other thread, and not yet a texture; kept only for as long as it is asked for.
    std::unordered_map<SpriteRecipe, Waiting, Hash> rastered_;
    /// Last, so that it goes first: it waits for the other thread.
    std::future<std::vector<Prepared>> preparing_;
};

}  // namespace quillon
