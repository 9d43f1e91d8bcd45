/*
 * Answers what the program asks about pictures, text and sounds, and renders a draw list off
 * screen as a PNG. Pictures and text are left to two helpers made at construction, while clip
 * lengths are read from WAV files and remembered. Saving a PNG encodes it in memory first, then
 * writes it out.
 */
#include "platform/sdl/sdl_media.h"

#include <fstream>

#include <SDL_audio.h>
#include <SDL_image.h>

#include "platform/resources.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/svg.h"

namespace quillon {
namespace {

float secondsOf(const std::filesystem::path& wav) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(wav.c_str(), &format, &samples, &bytes) == nullptr) return 0;
    SDL_FreeWAV(samples);
    // The format gives bits per sample, hence the 8: 44100 Hz, two channels and 16 bits make
    // 176400 bytes a second.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

std::string pngOf(SDL_Surface& picture) {
    // A stream over fixed memory cannot grow, so the buffer starts at twice the raw pixels' size
    // and is cut to what was written.
    std::string png(2 * static_cast<std::size_t>(picture.pitch) * picture.h, '\0');
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool encoded = IMG_SavePNG_RW(&picture, memory, SDL_FALSE) == 0;
    png.resize(SDL_RWtell(memory));
    SDL_RWclose(memory);
    if (!encoded) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return png;
}

}  // namespace

SdlMedia::SdlMedia(const Resources& resources)
    : resources_(resources),
      fonts_(std::make_unique<Fonts>(resources)),
      pictures_(std::make_unique<Pictures>(resources)) {}

SdlMedia::~SdlMedia() = default;

bool SdlMedia::hasPicture(const std::string& path) {
    return pictures_->find(path).has_value();
}

Cutout SdlMedia::rasterise(const std::string& path, int width, int height) {
    return Svg(pictures_->fileOf(path)).cutOut({width, height});
}

float SdlMedia::textWidth(std::string_view text, float size, int weight) {
    return fonts_->widthInEms(text, weight) * size;
}

float SdlMedia::clipSeconds(const std::string& clip) {
    if (const auto known = clipSeconds_.find(clip); known != clipSeconds_.end()) return known->second;
    const auto file = resources_.find(clip, ".wav");
    // A missing or unreadable clip is remembered as zero too, so it is not looked for again.
    return clipSeconds_[clip] = file ? secondsOf(*file) : 0;
}

std::string SdlMedia::encodePng(const DrawList& stage) {
    const PixelSize size(kStageSize);
    const auto picture =
        owned(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_XBGR8888));
    const auto software = owned(SDL_CreateSoftwareRenderer(picture.get()));
    // The temporary Renderer ends with this statement, so its textures go before the SDL renderer
    // they belong to.
    Renderer(software.get(), *this, picture.get()).draw(stage, {0, 0, size.x, size.y});
    // SDL queues drawing commands, and the surface has the picture only once they are flushed.
    SDL_RenderFlush(software.get());
    return pngOf(*picture);
}

// SDL_image does not notice a write that fails, so the file is written here.
void SdlMedia::savePng(const DrawList& stage, const std::filesystem::path& file) {
    // Flushing inside the condition brings out a failure that the stream's destructor would
    // swallow. A file that did not open fails here too.
    if (!(std::ofstream(file, std::ios::binary) << encodePng(stage)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace quillon
