/*
 * Turns the distance and sideways offset between a source and the listener into a gain and a pan,
 * both weakened by a lower spatial blend.
 */
#include "engine/audio/spatial_mix.h"

namespace rb {

VoiceMix SpatialMix(Vec2 source, Vec2 listener, float volume, float spatialBlend, float minDistance,
                    float maxDistance) {
    const float blend = Mathf::Clamp01(spatialBlend);
    const float nearEdge = std::max(minDistance, 1e-3f);
    // Keeps the falloff's divisor above zero.
    const float farEdge = std::max(maxDistance, nearEdge + 1e-3f);
    const float distance = Vec2::Distance(source, listener);
    float attenuation = 1;
    if (distance >= farEdge) {
        attenuation = 0;
    } else if (distance > nearEdge) {
        // Inverse distance, tapered so the far edge is silent rather than a step.
        attenuation = nearEdge / distance * (farEdge - distance) / (farEdge - nearEdge);
    }
    VoiceMix mix;
    // With edges 5 and 40, a source 10 away has attenuation 5/10 * 30/35 = 0.43; blend 0.5 lifts
    // it to 0.71.
    mix.gain = std::max(volume, 0.0f) * Mathf::Lerp(1.0f, attenuation, blend);
    mix.pan = Mathf::Clamp((source.x - listener.x) / kFullPanDistance, -1.0f, 1.0f) * kMaxPan * blend;
    return mix;
}

}  // namespace rb
