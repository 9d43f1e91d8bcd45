#pragma once

#include <functional>
#include <string>

#include "platform/ad_networks.h"
#include "platform/log.h"

namespace quillon {

/// The request that goes with every load from the first network.
inline AdRequest CreateAdRequest() {
    return {.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"},
            .keywords = {"game"},
            .gender = "male",
            .birthday = "1985-01-01",
            .childDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

// For the reports that are only logged

inline std::function<void()> logged(std::string report) {
    return [report = std::move(report)] { log::debug(report + " event received"); };
}

inline std::function<void(const std::string&)> loggedWithMessage(std::string report) {
    return [report = std::move(report)](const std::string& message) {
        log::debug(report + " event received with message: " + message);
    };
}

inline void logReward(int amount, const std::string& type) {
    log::debug("The network reports a reward of " + std::to_string(amount) + " " + type);
}

}  // namespace quillon
