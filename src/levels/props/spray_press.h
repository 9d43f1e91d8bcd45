#pragma once

#include "levels/props/prop.h"

namespace quillon {

/// What a spray tells its level's controller, which clears the flag that it has acted on.
struct SprayFlags {
    bool isSwipeDone = false;
    bool isBugDead = false;
};

/// The button of the spray can of levels 154 and 156, a grandchild of the level's root. Whatever is tagged
/// "Hand" presses it.
class SprayPress : public Prop {
public:
    void wire() override { on("Killedbug", &SprayPress::Killedbug); }
    void onContact(Node& other) override;

private:
    void Killedbug();
};

}  // namespace quillon
