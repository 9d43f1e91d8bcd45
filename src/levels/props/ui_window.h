#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillon {

/// What a `UIWindow` needs of its level's controller.
struct WindowCatch {
    bool isDragR = false;  ///< A finger holds the catch open.
};

/// A sash that slides up and down its frame, `travel` units high, while the catch is held.
class UIWindow : public Component {
public:
    void wire() override {
        node().touchable = true;
        shut_ = node().position().y;
        open_ = shut_ + fields().number("travel", kStageSize.y);
    }
    bool listensTo(Event event) const override { return event == Event::Down || event == Event::Drag; }
    void onPointer(const PointerEvent& event) override {
        if (event.kind == Event::Down) return node().moveToFront();
        if (!node().parent()->get<WindowCatch>().isDragR) return;
        const Vec2 place = node().position();
        node().setPosition({place.x, std::clamp(place.y + event.movement.y, shut_, open_)});
    }

private:
    float shut_ = 0;
    float open_ = 0;
};

}  // namespace quillon
