#pragma once

#include "engine/scene/node.h"

namespace quillon {

/// The start-up and the main menu.
class SplashScript : public Component {
public:
    void wire() override;
    void start() override;
};

}  // namespace quillon
