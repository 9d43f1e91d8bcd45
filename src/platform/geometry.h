/*
 * Shared value types for positions, areas and colours, with the stage size and the fixed step
 * length that time is counted in.
 */
#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quillon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Everything is measured in stage units: origin bottom left, y up.
inline constexpr Vec2 kStageSize{1280, 720};
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    // Edges count as inside, so a point on the border between two touching rectangles lies in
    // both.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// Turns a vector anticlockwise.
inline Vec2 rotated(Vec2 v, float degrees) {
    // Skips the trigonometry and returns the vector bit for bit; otherwise (1, 0) turned by 90
    // gives about (0, 1).
    if (degrees == 0) return v;
    const float cosine = glm::cos(glm::radians(degrees));
    const float sine = glm::sin(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // The casts keep the low eight bits: 0x112233 gives 0x11, 0x22 and 0x33, and higher bits are
    // dropped.
    static constexpr Colour rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), alpha};
    }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite = Colour::rgb(0xFFFFFF);

}  // namespace quillon
