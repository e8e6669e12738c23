#pragma once
// The one seedable generator of the process, so that a seeded run repeats exactly on every platform.
#include <cstdint>

#include "engine/core/math.h"

namespace rb {

class Random {
public:
    // The state a process starts with, before any InitState.
    static constexpr uint64_t kStartSeed = 0x5EED;

    static void InitState(uint64_t seed);
    // Whole number in [lo, hiExclusive); lo when the range is empty.
    static int Range(int lo, int hiExclusive);
    // Real number in [lo, hi].
    static float Range(float lo, float hi);
    // Real number in [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static uint64_t NextBits();
};

}  // namespace rb
