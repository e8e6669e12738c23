#pragma once
// A JSON-friendly copy of an engine 2D vector; converts to and from engine vectors implicitly.
#include <tuple>

#include "engine/core/math.h"
#include "engine/json/json_field.h"

namespace rb {

struct SerializedVector2 {
    float x = 0, y = 0;

    constexpr SerializedVector2() = default;
    constexpr SerializedVector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr SerializedVector2(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit by design
    constexpr SerializedVector2(Vec3 v) : x(v.x), y(v.y) {}  // NOLINT: implicit by design, drops z

    static constexpr SerializedVector2 zero() { return {0, 0}; }
    static constexpr SerializedVector2 one() { return {1, 1}; }
    static constexpr SerializedVector2 FromVector2(Vec2 v) { return {v.x, v.y}; }
    static constexpr SerializedVector2 FromVector3(Vec3 v) { return {v.x, v.y}; }
    constexpr Vec2 ToVector2() const { return {x, y}; }
    constexpr operator Vec2() const { return ToVector2(); }  // NOLINT: implicit by design

    static constexpr const char* kJsonName = "SerializedVector2";
    static auto JsonFields() {
        return std::make_tuple(Field("x", &SerializedVector2::x), Field("y", &SerializedVector2::y));
    }
    constexpr bool operator==(const SerializedVector2&) const = default;
};

}  // namespace rb
