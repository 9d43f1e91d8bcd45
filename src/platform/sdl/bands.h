#pragma once

#include <functional>

namespace quillon {

/// Calls `work(top, bottom)` for bands of rows that make up a picture: for a big one, on several threads.
void inBands(int rows, long pixels, const std::function<void(int, int)>& work);

}  // namespace quillon
