#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL_ttf.h>

#include "platform/bitmap.h"

namespace quillon {

class Resources;

/// The game's typeface in its four weights, each opened when it is first needed.
class Fonts {
public:
    struct Line {
        Bitmap bitmap;         ///< White, to be tinted.
        float capitalsMiddle;  ///< Pixels from the top to half the height of a capital letter.
    };

    explicit Fonts(const Resources& resources);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The same at every size, because letters are not fitted to pixel columns.
    float widthInEms(std::string_view text, int weight);
    Line rasterise(const std::string& text, float emPixels, int weight);

private:
    struct Face {
        std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};
        float emPixels = 0;
        std::map<std::string, float, std::less<>> widths;

        TTF_Font* at(float pixels);
    };

    Face& face(int weight);

    const Resources& resources_;
    std::map<int, Face> faces_;
};

}  // namespace quillon
