#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/store.h"

namespace quillon {

/// The wait between two three-hint videos. It lives in the store, so it runs on across scenes and runs.
class VideoCooldown {
public:
    explicit VideoCooldown(Store& store) : store_(store) {}

    /// It counts from the next `advance`.
    void restart();
    /// Whether a video may be asked for; nothing if the store holds no readable start.
    std::optional<bool> advance(LocalTime now);

private:
    Store& store_;
};

}  // namespace quillon
