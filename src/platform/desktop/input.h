#pragma once

#include <SDL.h>

#include <optional>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/subsystem.h"
#include "platform/desktop/window.h"

namespace quillon {

/// Hands SDL's events to the window and to the phone that they stand for.
class Input {
public:
    Input(Window& window, DesktopDevice& device) : window_(window), device_(device) {}

    /// Starts listening to a real accelerometer, if there is one.
    void openAccelerometer();
    void poll();

    /// SDL also asks for this on SIGINT and SIGTERM.
    bool quitRequested() const { return quitRequested_; }
    bool controlsCardOpen() const { return controlsCardOpen_; }

private:
    void handle(const SDL_Event& event);
    void onWindow(const SDL_WindowEvent& event);
    void onKeyDown(const SDL_Keysym& key);
    void onButtonDown(const SDL_MouseButtonEvent& event);
    void onTouch(const SDL_TouchFingerEvent& event);
    /// True if a press here goes to the game.
    bool admitPress(Vec2 position);

    Window& window_;
    DesktopDevice& device_;
    std::optional<Subsystem> sensors_;
    Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
    Uint16 modifiers_ = KMOD_NONE;  ///< As of the event in hand; SDL's own state is that of the last queued.
    bool quitRequested_ = false;
    bool controlsCardOpen_ = false;
};

}  // namespace quillon
