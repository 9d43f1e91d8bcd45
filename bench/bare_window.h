#pragma once

#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL.h>

namespace quillon::bench {

/// The yardstick: a window of the game's size that is only ever cleared.
class BareWindow {
public:
    BareWindow() {
        // Whatever the game has asked of SDL in this process.
        SDL_ClearHints();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        }
        if (renderer_ == nullptr) throw std::runtime_error(SDL_GetError());
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow() {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// At 60 Hz.
    void clear(int frames) {
        auto due = std::chrono::steady_clock::now();
        for (; frames > 0; --frames, due += std::chrono::microseconds{16'667}) {
            std::this_thread::sleep_until(due);
            SDL_PumpEvents();
            SDL_RenderClear(renderer_);
            SDL_RenderPresent(renderer_);
        }
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace quillon::bench
