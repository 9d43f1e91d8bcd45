#pragma once

#include "levels/family/mechanics/picker.h"

namespace quillon {

/// In degrees.
inline PickerValues angles() {
    return {"0", "30", "45", "60", "75", "90"};
}

}  // namespace quillon
