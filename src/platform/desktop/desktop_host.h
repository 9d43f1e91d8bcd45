#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/java.h"
#include "platform/microphone.h"
#include "platform/resources.h"

namespace quillon {

class SdlMedia;

/// Runs the game in a window, with the mouse and the keyboard standing in for a phone.
class DesktopHost {
public:
    struct Client {
        std::function<void()> step;
        /// Appends the game's picture to an empty list.
        std::function<void(DrawList&)> paint;
        /// What the game will soon show, to be got ready in the time that a step leaves over.
        std::function<const DrawList&()> upcoming;
    };

    /// Opens the window; throws std::runtime_error if there is no display. Both arguments must outlive it.
    explicit DesktopHost(SdlMedia& media, const Resources& resources);
    ~DesktopHost();

    Device& device();
    Audio& audio();
    Java& java();
    Microphone& microphone();

    /// Returns when the window is closed, on SIGINT or SIGTERM, or after that many steps.
    void run(const Client& client, std::optional<int> quitAfterSteps);

private:
    struct Parts;

    void present(const Client& client);

    std::unique_ptr<Parts> parts_;
};

}  // namespace quillon
