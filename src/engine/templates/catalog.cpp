/*
 * Registers the engine's own widgets under their tag names; none is given dependencies, so make
 * constructs each instance without arguments.
 */
#include "engine/templates/catalog.h"

#include "engine/widgets/animation.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace quillon {

Catalog::Catalog() {
    add<Animation>("Animation");
    add<AudioSource>("AudioSource");
    add<ScrollView>("ScrollView");
    add<Slider>("Slider");
    add<Toggle>("Toggle");
}

}  // namespace quillon
