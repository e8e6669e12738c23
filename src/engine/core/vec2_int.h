#pragma once
// Whole-number 2D coordinates: tile cells, grid sizes.
#include <cstddef>
#include <functional>

namespace rb {

struct Vec2Int {
    int x = 0, y = 0;

    constexpr Vec2Int() = default;
    constexpr Vec2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2Int&) const = default;
    // Row by row: an order that is the same on every platform, for containers walked in order.
    constexpr bool operator<(const Vec2Int& o) const { return x != o.x ? x < o.x : y < o.y; }
};

}  // namespace rb

template <>
struct std::hash<rb::Vec2Int> {
    size_t operator()(const rb::Vec2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
