#pragma once

#include "app/options.h"

namespace quillon {

/// Plays in a window, or headless, until that ends. Returns the exit status.
int run(const Options& options);

}  // namespace quillon
