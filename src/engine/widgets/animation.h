#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/widgets/widget.h"

namespace quillon {

/// A clip of keys, written "seconds:value", that poses its object. It plays whenever the object is shown,
/// or, if it has a `cue`, whenever that cue comes. A clip that has ended holds its last pose.
class Animation : public Widget {
public:
    /// From its start.
    void play();
    /// Takes its pose off the object.
    void stop();

    void wire() override;
    void link() override;
    void onEnable() override;
    void onCue(std::string_view cue) override;
    void animate() override;

private:
    template <class Value>
    using Keys = std::vector<std::pair<float, Value>>;

    struct Track {
        void (*set)(Pose&, float);
        float rest;
        Keys<float> keys;
    };

    Keys<std::string> readKeys(std::string_view field);
    float valueAt(const Keys<float>& keys) const;
    void applyPose();

    std::vector<Track> tracks_;
    Keys<std::string> pictures_;
    Keys<std::vector<Action>> events_;
    float (*ease_)(float) = nullptr;
    std::string cue_;
    std::string stopCue_;
    bool loops_ = false;
    bool realTime_ = false;
    float length_ = 0;

    bool playing_ = false;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace quillon
