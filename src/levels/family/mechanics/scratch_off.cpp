/*
 * Turns drag events into rows of discs cleared from a bitmap, and reacts once when few enough
 * opaque pixels are left. The public constructor rasterises the picture and hands it to the
 * private one, which places the dirty part on the object by its share of the whole. Each update
 * notes where the primary pointer goes down and forgets the point when it lifts; in between, each
 * drag event carries it on.
 */
#include "levels/family/mechanics/scratch_off.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/media.h"

namespace quillon {

namespace {

constexpr float kDefaultBrush = 5;
constexpr Vec2 kPictureSize{ScratchOff::kWidth, ScratchOff::kHeight};
/// The stamps of a stroke lie this share of the brush's radius apart.
constexpr float kStampSpacing = 0.25F;

}  // namespace

ScratchOff::ScratchOff(LevelController& level, ScratchRule rule, Reaction cleared)
    : ScratchOff(level, rule, std::move(cleared),
                 level.engine().platform().media.rasterise(level.picture("t2"), kWidth, kHeight)) {}

ScratchOff::ScratchOff(LevelController& level, ScratchRule rule, Reaction cleared, Cutout dirt)
    : Mechanic(level),
      rule_(rule),
      cleared_(std::move(cleared)),
      surface_(std::move(dirt.bitmap)),
      corner_(dirt.area.left, kHeight - dirt.area.bottom) {
    if (rule_.brush == 0) rule_.brush = static_cast<int>(level.fields().number("brushWidth", kDefaultBrush));
    Look& look = level.object("img").look;
    look.bitmap = surface_.bitmap();
    // The area counts y from the top, the share from the bottom: a bottom of 1152 gives (1536 -
    // 1152) / 1536 = 0.25 as the lower edge.
    look.bitmapShare = {Vec2(corner_) / kPictureSize,
                        Vec2(dirt.area.right, kHeight - dirt.area.top) / kPictureSize};
}

ScratchOff& ScratchOff::rubbedBy(std::string handlerName) {
    level().on(std::move(handlerName), [this] { rub(); });
    return *this;
}

void ScratchOff::update() {
    if (level().touches().pressed()) last_ = level().touches().position();
    if (!level().touches().held()) last_.reset();
}

void ScratchOff::rub() {
    const auto inPixels = [](Vec2 onStage) {
        // Holding the pointer within one stage of the edges bounds the number of stamps and keeps
        // the later casts to int in range.
        return glm::clamp(onStage / kStageSize, -1.0F, 2.0F) * kPictureSize;
    };
    const Vec2 pointer = level().pointer();
    // The primary pointer's drag events are joined up, so that a quick stroke leaves no gaps.
    const bool primary = pointer == level().touches().position();
    const Vec2 from = inPixels(primary ? std::exchange(last_, pointer).value_or(pointer) : pointer);
    const Vec2 to = inPixels(pointer);

    // A brush of 40 gives a spacing of 10, so a stroke of 95 pixels takes 10 stamps. Small brushes
    // still move at least a pixel per stamp.
    const float spacing = std::max(static_cast<float>(rule_.brush) * kStampSpacing, 1.0F);
    const int stamps = std::max(static_cast<int>(std::ceil(glm::distance(from, to) / spacing)), 1);
    for (int stamp = 1; stamp <= stamps; ++stamp) {
        const Vec2 at = glm::mix(from, to, static_cast<float>(stamp) / static_cast<float>(stamps));
        surface_.clearDisc(static_cast<int>(at.x) - corner_.x, static_cast<int>(at.y) - corner_.y,
                           rule_.brush);
    }
    if (surface_.remaining() >= rule_.margin || !cleared_) return;
    log::debug("Success");
    // Emptied before the call, so that the reaction cannot run a second time.
    std::exchange(cleared_, {})();
}

}  // namespace quillon
