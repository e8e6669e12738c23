/*
 * Turns loose keys into curves, one track per bone. Keys are sorted, closed at the end of a
 * looping clip, copied into curves and given tangents last, since tangents depend on the
 * neighbouring keys. The loop flag and length are read while a track is added, so both must be set
 * beforehand.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace rb {

namespace {

void Finish(AnimationCurve& curve, ClipInterpolation interpolation, bool loop) {
    if (interpolation == ClipInterpolation::Linear)
        curve.LinearTangents();
    else
        curve.SmoothTangents(loop);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// Adds an empty track when the bone has none. The pointer is good only until another track is
// added, as the vector may then move its elements.
BoneTrack* AnimationClip::FindTrack(const std::string& bone) {
    for (BoneTrack& track : tracks)
        if (track.bone == bone) return &track;
    tracks.push_back({bone});
    return &tracks.back();
}

void AnimationClip::AddRotationTrack(const std::string& bone, std::vector<RotationKey> keys,
                                     ClipInterpolation interpolation) {
    if (keys.empty()) return;
    SortByTime(keys);
    if (loop && keys.back().time < length) keys.push_back({length, keys.front().angle});
    std::vector<Keyframe> frames;
    // Keys of 350 and 10 become 350 and 370, a turn of 20 degrees rather than 340 back. Curve
    // values may therefore leave the 0 to 360 range.
    float previous = keys.front().angle;
    for (const RotationKey& key : keys) {
        // Unwrapping makes each segment the shortest turn from the key before.
        previous += Mathf::DeltaAngle(previous, key.angle);
        frames.push_back({key.time, previous});
    }
    BoneTrack* track = FindTrack(bone);
    track->rotation = AnimationCurve(std::move(frames));
    Finish(track->rotation, interpolation, loop);
}

void AnimationClip::AddPositionTrack(const std::string& bone, std::vector<PositionKey> keys,
                                     ClipInterpolation interpolation) {
    if (keys.empty()) return;
    SortByTime(keys);
    if (loop && keys.back().time < length) keys.push_back({length, keys.front().position});
    std::vector<Keyframe> xs, ys;
    for (const PositionKey& key : keys) {
        xs.push_back({key.time, key.position.x});
        ys.push_back({key.time, key.position.y});
    }
    BoneTrack* track = FindTrack(bone);
    track->positionX = AnimationCurve(std::move(xs));
    track->positionY = AnimationCurve(std::move(ys));
    Finish(track->positionX, interpolation, loop);
    Finish(track->positionY, interpolation, loop);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after events of equal time keeps them in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

float AnimationClip::ClipTime(float normalizedTime) const {
    // In a clip 2 seconds long, 1.25 gives 0.5 when looping and 2 when not.
    if (loop) return Mathf::Repeat(normalizedTime, 1.0f) * length;
    return Mathf::Clamp01(normalizedTime) * length;
}

}  // namespace rb
