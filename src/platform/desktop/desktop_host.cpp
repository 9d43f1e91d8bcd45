/*
 * Runs the game loop: each round polls input once, takes the steps that are due and presents one
 * picture, then sleeps until the pacer's next time. The parts are built together and share one
 * lifetime, and the host hands out references to them.
 */
#include "platform/desktop/desktop_host.h"

#include <thread>

#include "platform/desktop/controls_card.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/input.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/no_java.h"
#include "platform/desktop/sdl_microphone.h"
#include "platform/desktop/step_pacer.h"
#include "platform/desktop/window.h"
#include "platform/sdl/sdl_media.h"

namespace quillon {

// The order of members matters: input refers to the window and the device, so they are declared
// before it and destroyed after it.
struct DesktopHost::Parts {
    Parts(SdlMedia& sdlMedia, const Resources& resources)
        : media(sdlMedia), window(sdlMedia), audio(resources) {}

    Media& media;
    Window window;
    DesktopDevice device;
    Input input{window, device};
    MixerAudio audio;
    NoJava java;
    SdlMicrophone microphone;
    DrawList picture;
    DrawList card;
};

DesktopHost::DesktopHost(SdlMedia& media, const Resources& resources)
    : parts_(std::make_unique<Parts>(media, resources)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
DesktopHost::~DesktopHost() = default;

Device& DesktopHost::device() {
    return parts_->device;
}

Audio& DesktopHost::audio() {
    return parts_->audio;
}

Java& DesktopHost::java() {
    return parts_->java;
}

Microphone& DesktopHost::microphone() {
    return parts_->microphone;
}

// With a limit of 0 no step is taken: input is polled once, one picture is shown, and audio is not
// opened.
void DesktopHost::run(const Client& client, std::optional<int> quitAfterSteps) {
    Input& input = parts_->input;
    std::int64_t stepsTaken = 0;
    const auto finished = [&] {
        return input.quitRequested() || (quitAfterSteps && stepsTaken >= *quitAfterSteps);
    };
    const auto advance = [&](int steps) {
        input.poll();
        // Checked before each step, so the limit is met exactly even when several steps are due.
        // While the card is open no step runs or counts, and the game stands still beneath it.
        for (; steps > 0 && !finished() && !input.controlsCardOpen(); --steps, ++stepsTaken) {
            parts_->device.step();
            client.step();
        }
        present(client);
    };

    // The first picture does not wait for devices that it has no need of.
    advance(1);
    if (finished()) return;
    parts_->audio.open();
    input.openAccelerometer();

    StepPacer pacer(std::chrono::steady_clock::now());
    while (!finished()) {
        std::this_thread::sleep_until(pacer.next());
        advance(pacer.takeDue(std::chrono::steady_clock::now()));
    }
}

void DesktopHost::present(const Client& client) {
    // Taken before painting, so that prepare is told when the work on this picture started.
    const auto began = std::chrono::steady_clock::now();
    DrawList& picture = parts_->picture;
    picture.clear();
    client.paint(picture);
    parts_->device.paint(picture);
    if (parts_->input.controlsCardOpen()) {
        // Built on first use and then kept, since its content does not change.
        if (parts_->card.empty()) parts_->card = controlsCard(parts_->media);
        picture.insert(picture.end(), parts_->card.begin(), parts_->card.end());
    }
    parts_->window.show(picture);
    if (client.upcoming) parts_->window.prepare(client.upcoming(), began);
}

}  // namespace quillon
