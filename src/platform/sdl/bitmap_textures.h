#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/sdl/handles.h"
#include "platform/sdl/raster.h"

namespace quillon {

/// Keeps a texture in step with each writable picture, for as long as that is being drawn.
class BitmapTextures {
public:
    explicit BitmapTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// No larger than `shownSize`: shrinking it here, by averaging, is smoother than any renderer's filter.
    SDL_Texture* get(const std::shared_ptr<Bitmap>& bitmap, PixelSize shownSize);
    void endFrame();

private:
    struct Entry {
        SdlHandle<SDL_Texture> texture;
        PixelSize size{};
        std::uint64_t revision = 0;
        bool drawn = false;
    };

    static void update(Entry& entry, const Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::map<std::weak_ptr<Bitmap>, Entry, std::owner_less<>> entries_;
};

}  // namespace quillon
