#pragma once
// Plays an AnimatorController on a skeleton: parameters, one state machine per layer with
// cross-fading transitions, clip events sent to the receivers of the event object, and two-bone
// arm IK applied over the pose. It advances in LateUpdate, after the game's Update has set its
// parameters; a disabled animator is not advanced and its skeleton keeps the last pose.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class GameObject;
class Transform;

struct AnimatorStateInfo {
    std::string_view name;  // empty when the layer has no state
    int state = -1;
    float normalizedTime = 0;  // whole loops counted; a one-shot clip runs past 1 once finished
    float length = 0;          // seconds of the state's clip
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// An arm whose hand is carried to `target`. The arm is only bent while the target is active in
// the hierarchy; `weightParameter` (a bool or float, optional) fades it in and out. `anchor`
// (optional, not a child of the arm) is put on the animated hand before each solve, so a target
// hung on it at its origin asks for the animated pose and an offset reads from where the
// animation holds the hand.
struct ArmIk {
    Transform* upper = nullptr;
    Transform* lower = nullptr;
    Transform* target = nullptr;
    Transform* anchor = nullptr;
    float lowerLength = 0;  // from the elbow to the hand
    std::string weightParameter;
    // Bend used when the animated arm is straight: +1 counter-clockwise, for the unmirrored pose.
    float defaultBend = 1;
};

class Animator : public Component {
public:
    // Play's default time: a state that is already playing goes on, another starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // `bones` is the skeleton the clips name by object name; when empty, the bones are looked up
    // by name among this object's descendants. The rest pose is read from the bones now.
    void SetController(std::shared_ptr<const AnimatorController> controller,
                       std::vector<Transform*> bones = {});
    const AnimatorController* controller() const { return controller_.get(); }
    // The object whose AnimationEventReceiver components get the clip events; this object by default.
    void SetEventReceiverObject(GameObject* object);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition that tests it fires, which consumes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state without cross-fade. `layer` -1 takes the first layer that has the state.
    // Events keyed before `normalizedTime` are not fired.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // True while the pose is mirrored by the controller's mirror parameters.
    bool mirrored() const { return mirrored_; }

    void AddArmIk(ArmIk ik);
    // Seconds an IK weight takes to go from 0 to 1.
    float ikBlendTime = 0.2f;

    // One update: time, transitions, pose, IK, then the events the time passed over.
    void Advance(float deltaTime);
    // Writes the pose of the current moment without moving time.
    void ApplyPose();

    void LateUpdate() override;

private:
    struct Playback {
        int state = -1;
        float time = 0;      // normalised
        float previous = 0;  // normalised time before the last advance
        bool fresh = false;  // entered since the last advance: events at its start time count
    };
    struct LayerRuntime {
        Playback current;
        Playback source;  // the state being faded out
        float fadeElapsed = 0;
        float fadeDuration = 0;
        bool fading = false;
        unsigned generation = 0;  // bumped on every state change, so stale events are dropped
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent {
        const AnimationEvent* event;
        int layer;
    };
    struct IkRuntime {
        ArmIk ik;
        float upperLength = 0;
        int weightParameter = -1;
        float weight = 1;
    };

    const AnimatorState* StateOf(int layerIndex, const Playback& playback) const;
    const AnimationClip* ClipOf(const AnimatorState* state) const;
    ParameterValue* Value(std::string_view name, AnimatorParameterType type);
    const ParameterValue* Value(std::string_view name, AnimatorParameterType type) const;
    void Enter(LayerRuntime& layer, int state, float normalizedTime);
    void AdvancePlayback(int layerIndex, Playback& playback, float deltaTime);
    void CollectEvents(int layerIndex, const Playback& playback);
    void EvaluateTransitions(int layerIndex);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, const Playback& playback, bool loop) const;
    void StartTransition(int layerIndex, const AnimatorTransition& transition);
    void SamplePose();
    void SampleLayer(int layerIndex, float weight);
    void Mirror();
    void WritePose();
    void SolveIk(float deltaTime);
    void DispatchEvents();
    void Warn(std::string_view what, std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerRuntime> layers_;
    bool mirrored_ = false;

    // The skeleton, in binding order, and the clip bones' places in it (-1: not in this skeleton).
    std::vector<Transform*> bones_;
    std::vector<int> boneSlot_;
    std::vector<bool> topBone_;
    std::vector<float> restRotation_;
    std::vector<Vec2> restPosition_;
    std::vector<float> poseRotation_;
    std::vector<Vec2> posePosition_;
    // Scratch of one layer: each playback's sample per bone.
    struct LayerSample {
        float rotation[2];
        Vec2 position[2];
        unsigned char rotationFrom = 0, positionFrom = 0;  // bit 0: source, bit 1: current
    };
    std::vector<LayerSample> layerSample_;
    std::vector<int> touched_;

    std::vector<IkRuntime> iks_;
    std::vector<PendingEvent> pending_;
    Ref<GameObject> eventObject_;
    mutable std::vector<std::string> warned_;
};

}  // namespace rb
