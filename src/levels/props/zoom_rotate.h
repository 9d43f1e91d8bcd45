#pragma once

#include "levels/props/prop.h"

namespace quillon {

/// Two fingers anywhere on the screen resize its object, a child of the level's root. The level decides
/// which way it has to go: a cat grows until it can be tapped, a man and a balloon shrink to an answer.
class Zoom_rotate : public Prop {  // NOLINT(readability-identifier-naming)
public:
    void update() override;

private:
    float initialFingersDistance_ = 0;
    float initialScale_ = 1;
};

}  // namespace quillon
