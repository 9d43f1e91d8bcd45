/*
 * Turns key lists from the object's fields into tracks, pictures and events and plays them against
 * a clock of its own. wire() and link() read the keys once and, through readKeys(), stretch
 * length_ to the last key of any kind. While the clip plays, animate() advances time_, poses the
 * object and then runs the events that came due.
 */
#include "engine/widgets/animation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/parsing.h"
#include "engine/templates/lookup.h"
#include "platform/media.h"

namespace quillon {
namespace {

struct Property {
    std::string_view name;
    float rest;
    void (*set)(Pose&, float);
};

// Tracks are set in this order. scale must stay ahead of scaleX and scaleY, or it would overwrite
// them.
constexpr std::array kProperties{
    Property{"x", 0, [](Pose& pose, float value) { pose.transform.position.x = value; }},
    Property{"y", 0, [](Pose& pose, float value) { pose.transform.position.y = value; }},
    Property{"rotation", 0, [](Pose& pose, float value) { pose.transform.rotation = value; }},
    Property{"scale", 1, [](Pose& pose, float value) { pose.transform.scale = Vec2{value}; }},
    Property{"scaleX", 1, [](Pose& pose, float value) { pose.transform.scale.x = value; }},
    Property{"scaleY", 1, [](Pose& pose, float value) { pose.transform.scale.y = value; }},
    Property{"opacity", 1, [](Pose& pose, float value) { pose.opacity = value; }},
};

using Easing = float (*)(float);

// Each curve runs from 0 to 1, so the keys themselves are met exactly. Halfway, smooth and linear
// give 0.5, in 0.25 and out 0.75.
Easing easing(const std::string& name) {
    if (name == "smooth") return [](float t) { return t * t * (3 - 2 * t); };
    if (name == "linear") return [](float t) { return t; };
    if (name == "in") return [](float t) { return t * t; };
    if (name == "out") return [](float t) { return t * (2 - t); };
    throw std::runtime_error("unknown ease " + quoted(name));
}

}  // namespace

Animation::Keys<std::string> Animation::readKeys(std::string_view field) {
    Keys<std::string> keys;
    for (const std::string& key : words(fields().text(field, ""))) {
        // The first colon splits the key, so the value may hold more of them. Times must rise
        // strictly, which keeps valueAt() from dividing by zero.
        const auto colon = key.find(':');
        if (colon == std::string::npos)
            throw std::runtime_error("a key is 'seconds:value', not " + quoted(key));
        const float seconds = toNumber(key.substr(0, colon));
        if (!keys.empty() && seconds <= keys.back().first) throw std::runtime_error("keys must be in order");
        keys.emplace_back(seconds, key.substr(colon + 1));
        length_ = std::max(length_, seconds);
    }
    return keys;
}

void Animation::wire() {
    cue_ = fields().text("cue", "");
    stopCue_ = fields().text("stopOn", "");
    loops_ = fields().flag("loop", false);
    realTime_ = fields().flag("realTime", false);
    ease_ = easing(fields().text("ease", "smooth"));

    for (const Property& property : kProperties) {
        Track track{property.set, property.rest, {}};
        for (const auto& [seconds, value] : readKeys(property.name))
            track.keys.emplace_back(seconds, toNumber(value));
        // A property without keys gets no track: it is left alone, and valueAt() may count on at
        // least one key.
        if (!track.keys.empty()) tracks_.push_back(std::move(track));
    }
    pictures_ = readKeys("picture");
    for (const auto& [seconds, path] : pictures_) {
        if (!engine().platform().media.hasPicture(path))
            throw std::runtime_error("unknown picture " + quoted(path));
    }
}

void Animation::link() {
    for (const auto& [seconds, actions] : readKeys("events")) {
        events_.emplace_back(seconds, lookUpActions(actions, node()));
    }
}

void Animation::onEnable() {
    if (cue_.empty()) play();
}

void Animation::onCue(std::string_view cue) {
    if (cue == stopCue_) stop();
    if (cue == cue_) play();
}

// Poses the object without waiting for animate(). Events at 0 run only with the next animate().
void Animation::play() {
    playing_ = true;
    time_ = 0;
    nextEvent_ = 0;
    applyPose();
}

// Only animated properties go back to rest; a picture set by the clip stays.
void Animation::stop() {
    playing_ = false;
    for (const Track& track : tracks_) track.set(node().pose, track.rest);
}

void Animation::animate() {
    if (!playing_) return;
    // Capped, so that the last keys are met exactly and events at the very end still come due.
    time_ = std::min(time_ + (realTime_ ? kStepSeconds : engine().frameTime()), length_);
    applyPose();

    const float reached = time_;
    const std::size_t firstDue = nextEvent_;
    while (nextEvent_ < events_.size() && events_[nextEvent_].first <= reached) ++nextEvent_;
    const std::size_t endOfDue = nextEvent_;
    if (reached >= length_) {
        playing_ = loops_;
        time_ = 0;
        nextEvent_ = 0;
    }
    // Last, because an event may restart or stop this very clip.
    for (std::size_t event = firstDue; event < endOfDue; ++event) {
        for (const Action& action : events_[event].second) action.run();
    }
}

// Keys 1:10 and 3:20 at time 2 are halfway: 15 with smooth, 12.5 with in. Outside the keys the
// nearest one's value holds.
float Animation::valueAt(const Keys<float>& keys) const {
    const auto next = std::ranges::find_if(keys, [&](const auto& key) { return key.first > time_; });
    if (next == keys.begin()) return next->second;
    if (next == keys.end()) return keys.back().second;
    const auto [since, from] = *(next - 1);
    return from + (next->second - from) * ease_((time_ - since) / (next->first - since));
}

void Animation::applyPose() {
    for (const Track& track : tracks_) track.set(node().pose, valueAt(track.keys));
    // The last key passed wins; before the first, the picture is left as it is.
    for (const auto& [seconds, path] : pictures_) {
        if (seconds <= time_) node().setPicture(path);
    }
}

}  // namespace quillon
