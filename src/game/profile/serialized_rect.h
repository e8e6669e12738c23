/*
 * Carries a rectangle between engine code and JSON: FromRect and ToRect copy the four numbers
 * unchanged, and JsonFields names them for the serializer.
 */
#pragma once
// A JSON-friendly copy of an engine rectangle.
#include <tuple>

#include "engine/core/math.h"
#include "engine/json/json_field.h"

namespace rb {

struct SerializedRect {
    float x = 0, y = 0, width = 0, height = 0;

    // Declared because the four-value constructor suppresses the implicit one; zero() relies on
    // it.
    constexpr SerializedRect() = default;
    constexpr SerializedRect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    static constexpr SerializedRect zero() { return {}; }
    static constexpr SerializedRect FromRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
    constexpr Rect ToRect() const { return {x, y, width, height}; }
    constexpr operator Rect() const { return ToRect(); }  // NOLINT: implicit by design

    static constexpr const char* kJsonName = "SerializedRect";
    // These strings are the keys in the JSON document, so renaming one changes the stored format.
    static auto JsonFields() {
        return std::make_tuple(Field("x", &SerializedRect::x), Field("y", &SerializedRect::y),
                               Field("width", &SerializedRect::width),
                               Field("height", &SerializedRect::height));
    }
    constexpr bool operator==(const SerializedRect&) const = default;
};

}  // namespace rb
