#pragma once
// The shared definition behind animators: parameters, layers of state machines and their clips.
// One controller serves every animator that plays it; animators keep their own time and values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace rb {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    // If / IfNot test a bool or a trigger; the rest compare a float or int with the threshold.
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = -1;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state
    float duration = 0.1f;             // cross-fade, seconds
    float offset = 0;                  // normalised time the destination starts at
    bool canTransitionToSelf = false;  // for any-state transitions
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // -1: an empty state, which poses nothing
    float speed = 1;
    bool loop = false;
    // While this state plays it hides the layers above it (a punch over the weapon-holding arms).
    bool exclusive = false;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationClip> clips;
    // The pose is mirrored when an odd number of these parameters say "left" (a negative number
    // or a true bool).
    std::vector<int> mirrorParameters;

    int FindParameter(std::string_view parameterName) const;
    int FindClip(std::string_view clipName) const;
    // Every bone that some clip animates; clip tracks refer to it by index.
    const std::vector<std::string>& boneNames() const { return boneNames_; }
    // Gives each clip track its bone index; call once after the clips are in place.
    void IndexBones();

private:
    std::vector<std::string> boneNames_;
};

}  // namespace rb
