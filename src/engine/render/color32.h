#pragma once
// A colour as four bytes (red, green, blue, opacity), as templates store tints.
#include <cstdint>

#include "engine/core/math.h"

namespace rb {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color32 From(Color c) {
        auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace rb
