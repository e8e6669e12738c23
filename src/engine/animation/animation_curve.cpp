/*
 * Finds values between timed keys with cubic Hermite segments, shaped by a slope on each side of a
 * key. The constructor sorts the keys, which the search in Evaluate depends on; SmoothTangents or
 * LinearTangents then sets the slopes from neighbouring keys.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace rb {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve curve({{t0, v0}, {t1, v1}});
    curve.LinearTangents();
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above leave a time strictly inside the curve, so the first later key exists
    // and has one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are value per unit of time, so they are scaled by the segment's span. Value 0 at
    // time 0 and 4 at time 2, with slopes of 2, give 2 at time 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::SmoothTangents(bool loop) {
    size_t n = keys_.size();
    if (n < 2) {
        for (Keyframe& k : keys_) k.inTangent = k.outTangent = 0;
        return;
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        float span = keys_[i + 1].time - keys_[i - 1].time;
        float slope = span > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / span : 0;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
    float seam = 0;
    if (loop && n > 2) {
        // The last and first segments are treated as neighbours across the loop. Adding their
        // rises, not comparing end values, keeps the slope right for a rotation that ends at 360
        // instead of 0.
        float span = (keys_[1].time - keys_[0].time) + (keys_[n - 1].time - keys_[n - 2].time);
        float rise = (keys_[1].value - keys_[0].value) + (keys_[n - 1].value - keys_[n - 2].value);
        seam = span > 0 ? rise / span : 0;
    }
    keys_.front().inTangent = keys_.front().outTangent = seam;
    keys_.back().inTangent = keys_.back().outTangent = seam;
}

// The first key's inTangent and the last key's outTangent are left alone; Evaluate does not use
// them, as it holds the end values outside the curve.
void AnimationCurve::LinearTangents() {
    for (size_t i = 0; i + 1 < keys_.size(); ++i) {
        float span = keys_[i + 1].time - keys_[i].time;
        float slope = span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
        keys_[i].outTangent = slope;
        keys_[i + 1].inTangent = slope;
    }
}

}  // namespace rb
