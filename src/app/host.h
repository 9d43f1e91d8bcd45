#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/java.h"
#include "platform/journal.h"
#include "platform/media.h"
#include "platform/microphone.h"
#include "platform/resources.h"

namespace quillon {

/// What differs between a game in a window and a headless one. All of it outlives the game.
struct Host {
    Device& device;
    Audio& audio;
    Media& media;
    Clock& clock;
    Java& java;
    Microphone& microphone;
    Resources& resources;
    Journal& journal;
};

}  // namespace quillon
