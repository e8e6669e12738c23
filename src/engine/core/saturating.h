#pragma once
// Sums and products of counts (coins, cards, levels) that stop at the type's bound instead of
// wrapping: a wrapped sum turns a fortune into a debt, or a price into a gift.
#include <limits>
#include <type_traits>

namespace rb {

template <typename T>
constexpr T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T>, "saturation is for whole numbers");
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
constexpr T SaturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T>, "saturation is for whole numbers");
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
constexpr T SaturatingMul(T a, T b) {
    static_assert(std::is_integral_v<T>, "saturation is for whole numbers");
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace rb
