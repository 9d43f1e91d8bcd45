/*
 * A touch by the hand raises a flag for the level's controller; on the insect level it also shows
 * the mist, then hides the insect and its buzz half a second later through the "Killedbug" name
 * that wire() registers.
 */
#include "levels/props/spray_press.h"

#include "shell/progress.h"

namespace quillon {
namespace {

constexpr int kCreamLevel = 154;
constexpr int kInsectLevel = 156;
constexpr float kInsectLingersSeconds = 0.5F;

/// Children of the insect level's root.
enum InsectLevelPart { kInsect = 3, kBuzz = 4, kMist = 5 };

}  // namespace

void SprayPress::onContact(Node& other) {
    if (other.tag != "Hand") return;
    const int number = storedLevel(store());
    if (number == kCreamLevel) level().node().get<SprayFlags>().isSwipeDone = true;
    if (number != kInsectLevel) return;
    level().child(kMist).show();
    level().node().get<SprayFlags>().isBugDead = true;
    invoke("Killedbug", kInsectLingersSeconds);
}

void SprayPress::Killedbug() {
    level().child(kInsect).hide();
    level().child(kBuzz).hide();
}

}  // namespace quillon
