/*
 * Times a piece of work and picks the middle of many readings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace quillon::bench {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// With an even count the upper middle is taken, so four readings give the third; an empty list
// throws.
inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

}  // namespace quillon::bench
