/*
 * Lists the balloons' numbers by height, lowest first, not by value.
 */
#pragma once

#include <vector>

namespace quillon {

inline std::vector<int> balloonsFromTheGroundUp() {
    return {91, 95, -1, 100, -100, 20, 0};
}

}  // namespace quillon
