#pragma once
// A JSON-friendly copy of an engine 3D vector.
#include <string>
#include <tuple>

#include "engine/core/math.h"
#include "engine/json/json_field.h"

namespace rb {

struct SerializedVector3 {
    float x = 0, y = 0, z = 0;

    static constexpr SerializedVector3 zero() { return {0, 0, 0}; }
    static constexpr SerializedVector3 one() { return {1, 1, 1}; }
    static constexpr SerializedVector3 FromVector3(Vec3 v) { return {v.x, v.y, v.z}; }
    constexpr Vec3 ToVector3() const { return {x, y, z}; }
    constexpr operator Vec3() const { return ToVector3(); }  // NOLINT: implicit like the engine's vectors
    // "(x, y, z)" with two decimals each.
    std::string ToString() const;

    static constexpr const char* kJsonName = "SerializedVector3";
    static auto JsonFields() {
        return std::make_tuple(Field("x", &SerializedVector3::x), Field("y", &SerializedVector3::y),
                               Field("z", &SerializedVector3::z));
    }
    constexpr bool operator==(const SerializedVector3&) const = default;
};

}  // namespace rb
