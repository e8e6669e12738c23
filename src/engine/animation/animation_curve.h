#pragma once
// A float-to-float curve of keys with tangents, evaluated as cubic Hermite segments. Before the
// first key and after the last the curve holds the end values (clamped ends).
#include <vector>

namespace rb {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per unit of time) arriving at and leaving the key.
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; tangents are taken as given.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    float FirstTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float LastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // Tangents from the neighbours of each key (Catmull-Rom for uneven spacing). The ends are flat,
    // or, for a looping curve whose last key closes the loop, share one slope across the seam.
    void SmoothTangents(bool loop);
    // Tangents along the straight segments: the curve becomes piecewise linear.
    void LinearTangents();

private:
    std::vector<Keyframe> keys_;
};

}  // namespace rb
