#pragma once

#include <optional>
#include <string>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/scratch_surface.h"

namespace quillon {

struct ScratchRule {
    int margin;     ///< It succeeds when fewer pixels than this are left.
    int brush = 0;  ///< The radius in pixels; 0 leaves it to the template's `brushWidth`.
};

/// Rubbing away the template's picture `t2`, which its object `img` shows over the whole stage.
class ScratchOff : public Mechanic {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1536;

    ScratchOff(LevelController& level, ScratchRule rule, Reaction cleared);

    /// Names the handler of the drag event.
    ScratchOff& rubbedBy(std::string handlerName);
    void update() override;

private:
    ScratchOff(LevelController& level, ScratchRule rule, Reaction cleared, Cutout dirt);
    void rub();

    ScratchRule rule_;
    Reaction cleared_;
    ScratchSurface surface_;    ///< Only the part of the picture that has any dirt.
    glm::ivec2 corner_;         ///< The bottom left of that part.
    std::optional<Vec2> last_;  ///< Where the stroke under way has got to.
};

}  // namespace quillon
