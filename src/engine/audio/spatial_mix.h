#pragma once
// How loud and how far left or right a source sounds to the listener. Spatial blend 0 is heard the
// same everywhere; 1 fades with distance beyond `minDistance`, to nothing at `maxDistance`, and
// pans with the horizontal offset.
#include "engine/core/math.h"

namespace rb {

struct VoiceMix {
    float gain = 1;
    float pan = 0;  // -1 left .. 1 right
};

// World units to the side at which a fully spatial source pans the furthest.
inline constexpr float kFullPanDistance = 10.0f;
// Fully spatial sources never leave one ear silent.
inline constexpr float kMaxPan = 0.7f;

VoiceMix SpatialMix(Vec2 source, Vec2 listener, float volume, float spatialBlend, float minDistance,
                    float maxDistance);

}  // namespace rb
