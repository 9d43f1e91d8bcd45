#pragma once

#include <cstdint>
#include <random>

namespace quillon {

/// The same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) {
        const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
        return static_cast<int>(lowest + static_cast<std::int64_t>(generator_() % count));
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace quillon
