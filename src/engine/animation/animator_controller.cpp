/*
 * Finds states, parameters and clips by a linear search over their names, and numbers the bones
 * that the clip tracks name. With duplicate names the lowest index wins; -1 means no match.
 */
#include "engine/animation/animator_controller.h"

namespace rb {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

// Ids follow first appearance: tracks on "a", "b", "a" get 0, 1, 0. The list is cleared first, so
// another call renumbers from scratch instead of adding to the old ids.
void AnimatorController::IndexBones() {
    boneNames_.clear();
    for (AnimationClip& clip : clips) {
        for (BoneTrack& track : clip.tracks) {
            int id = -1;
            for (size_t i = 0; i < boneNames_.size(); ++i)
                if (boneNames_[i] == track.bone) id = static_cast<int>(i);
            if (id < 0) {
                id = static_cast<int>(boneNames_.size());
                boneNames_.push_back(track.bone);
            }
            track.boneId = id;
        }
    }
}

}  // namespace rb
