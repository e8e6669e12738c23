#pragma once
// Keyframes of a skeleton's bones over time, and the calls the clip makes at keyed moments.
// Rotation keys are local angles in degrees; consecutive keys are joined the shortest way round.
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animation_event.h"
#include "engine/core/math.h"

namespace rb {

struct BoneTrack {
    std::string bone;
    // Index of the bone name in the controller's bone list; set when a controller takes the clip.
    int boneId = -1;
    AnimationCurve rotation;              // empty: the clip leaves the bone's rotation alone
    AnimationCurve positionX, positionY;  // empty: the clip leaves the bone's position alone
    bool HasRotation() const { return !rotation.empty(); }
    bool HasPosition() const { return !positionX.empty(); }
};

struct RotationKey {
    float time;
    float angle;
};
struct PositionKey {
    float time;
    Vec2 position;
};

enum class ClipInterpolation { Smooth, Linear };

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Builds a bone's curves from keys in any angle range; a looping clip gets a closing key at
    // `length` when its keys stop short of it, so the seam is seamless.
    void AddRotationTrack(const std::string& bone, std::vector<RotationKey> keys,
                          ClipInterpolation interpolation);
    void AddPositionTrack(const std::string& bone, std::vector<PositionKey> keys,
                          ClipInterpolation interpolation);
    void AddEvent(AnimationEvent event);
    BoneTrack* FindTrack(const std::string& bone);

    // Seconds into the clip at which `normalizedTime` (loops counted in whole units) samples.
    float ClipTime(float normalizedTime) const;
};

}  // namespace rb
