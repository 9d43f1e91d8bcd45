#pragma once

#include <string>
#include <string_view>

#include "engine/templates/element.h"

namespace quillon {

/// Replaces each `$name` by its parameter, and then each `{sum}` (+ - * / and brackets) by its value.
std::string substitute(std::string_view text, const Attributes& parameters);

}  // namespace quillon
