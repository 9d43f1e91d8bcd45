#include "platform/desktop/window.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/overlay_style.h"

namespace quillon {
namespace {

constexpr glm::ivec2 kFirstSize{kStageSize};
constexpr glm::ivec2 kSmallestSize{320, 180};

bool hasGraphicsCard() {
    std::error_code absent;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, absent); });
}

void setHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillon");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Emulated OpenGL takes longer to start, and more memory, than all the rest of the game.
    if (!hasGraphicsCard() && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Probing Wayland where it cannot be running only makes its library complain on stderr.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

/// Each level's art needs the megabytes that the last one's has just freed. Getting them from the system
/// again, page by page, takes longer than drawing the art does.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kKeptBytes);
#endif
}

// Without a display SDL settles for a driver that draws nowhere, and reports success.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           (requested == nullptr || *requested == '\0');
}

template <typename T>
T* required(T* made) {
    if (made == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return made;
}

}  // namespace

Window::Window(SdlMedia& media) : media_(media) {
    keepFreedMemory();
    setHints();
    if (!video_.emplace(SDL_INIT_VIDEO).started() || fellBackToNoDisplay()) {
        throw std::runtime_error("no display to open a window on (--headless runs without one)");
    }
    window_.reset(
        required(SDL_CreateWindow("Quillon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x,
                                  kFirstSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    // Otherwise a held key may bring up an input method's accent menu.
    SDL_StopTextInput();
    target_.reset(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
    resetRenderer();
}

void Window::show(const DrawList& list) {
    if (!stale_ && list == shown_) return;
    constexpr Colour kBars = overlay::kInk;
    SDL_SetRenderDrawColor(target_.get(), kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(target_.get());
    renderer_->draw(list, stagePixels());
    SDL_RenderPresent(target_.get());
    shown_ = list;
    stale_ = false;
}

void Window::prepare(const DrawList& soon, std::chrono::steady_clock::time_point frameBegan) {
    constexpr auto kHalfAStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / (2 * kStepsPerSecond);
    if (!soon.empty()) renderer_->prepare(soon, stagePixels(), frameBegan + kHalfAStep);
}

SDL_Rect Window::stagePixels() const {
    const Letterbox stage = Letterbox::within(pixelSize());
    const glm::ivec2 corner{stage.corner};
    const glm::ivec2 extent{stage.size};
    return {corner.x, corner.y, extent.x, extent.y};
}

void Window::resetRenderer() {
    renderer_.emplace(target_.get(), media_);
    invalidate();
}

Vec2 Window::size() const {
    glm::ivec2 points{};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return points;
}

Vec2 Window::toStage(Vec2 point) const {
    const Vec2 pixels = pixelSize();
    return Letterbox::within(pixels).toStage(point * (pixels / size()));
}

Vec2 Window::pixelSize() const {
    glm::ivec2 pixels{};
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    return pixels;
}

}  // namespace quillon
