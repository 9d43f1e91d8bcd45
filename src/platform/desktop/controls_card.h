#pragma once

#include "platform/drawing.h"
#include "platform/media.h"

namespace quillon {

/// The card that F1 opens: what the mouse and the keys stand for.
DrawList controlsCard(Media& media);

}  // namespace quillon
