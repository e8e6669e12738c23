#pragma once
// Classic gradient noise in two dimensions (the improved permutation and gradients, at z = 0),
// rescaled from about -1..1 to about 0..1. The table is fixed, so a point gives the same value on
// every machine and build: the landscape depends on nothing but the coordinates.
namespace rb {

class PerlinNoise {
public:
    // About 0..1; exactly 0.5 on whole-number points.
    static float Sample(float x, float y);
    // The raw gradient noise, about -1..1.
    static float Signed(float x, float y);
};

}  // namespace rb
