/*
 * Plays a controller's states on a skeleton: every layer has a current playback and, during a
 * cross-fade, a source playback that fades out. Advance moves the playbacks, queues the events
 * they pass and lets transitions start; it then samples the layers into one pose, writes it to the
 * bones, bends the arms by IK and finally calls the event receivers, which therefore see the
 * finished pose. SetController sizes the parameter values, bone slots and layer runtimes to the
 * controller; until it has run, Advance and ApplyPose do nothing. ApplyPose repeats the pose steps
 * without moving time or sending events.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace rb {

namespace {

// Bounds the event search after a long step. A move from 0.5 to 9.5 loops scans loops 0 to 4 and
// drops the events of the later ones.
constexpr int kMaxLoopsPerAdvance = 4;
// Bits that record which playbacks have sampled a bone in the current layer; both set means there
// are two samples to blend.
constexpr unsigned char kFromSource = 1, kFromCurrent = 2;

// Searches depth first and returns the first match, or null. The root's own name is not tested.
Transform* FindDescendant(Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

float SampleRotation(const BoneTrack& track, float clipTime) {
    return track.rotation.Evaluate(clipTime);
}
Vec2 SamplePosition(const BoneTrack& track, float clipTime) {
    return {track.positionX.Evaluate(clipTime), track.positionY.Evaluate(clipTime)};
}

}  // namespace

// Resets the animator to the given controller, which must not be null: parameters return to their
// defaults and layers enter their default states. The bones' present local transforms are taken as
// the rest pose, so call this while the skeleton stands in it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller,
                             std::vector<Transform*> bones) {
    controller_ = std::move(controller);
    const AnimatorController& c = *controller_;
    values_.assign(c.parameters.size(), {});
    for (size_t i = 0; i < c.parameters.size(); ++i)
        values_[i] = {c.parameters[i].defaultFloat, c.parameters[i].defaultInt, c.parameters[i].defaultBool};

    // Without an explicit list the bones are looked up by name below this object; names that are
    // not found are left out.
    if (bones.empty())
        for (const std::string& name : c.boneNames())
            if (Transform* bone = FindDescendant(transform(), name)) bones.push_back(bone);
    bones_ = std::move(bones);
    // Maps the controller's bone ids to indices in bones_. For the names {"torso", "arm"} and a
    // skeleton with just an "arm", it becomes {-1, 0}, and SampleLayer skips tracks whose slot is
    // -1.
    boneSlot_.assign(c.boneNames().size(), -1);
    for (size_t id = 0; id < c.boneNames().size(); ++id)
        for (size_t slot = 0; slot < bones_.size(); ++slot)
            if (bones_[slot]->gameObject()->name() == c.boneNames()[id])
                boneSlot_[id] = static_cast<int>(slot);
    size_t n = bones_.size();
    topBone_.assign(n, true);
    restRotation_.resize(n);
    restPosition_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        restRotation_[i] = bones_[i]->localRotation();
        restPosition_[i] = bones_[i]->localPosition();
        // A bone is a top bone when its parent is not among the animated ones; Mirror reflects
        // these differently.
        topBone_[i] = std::find(bones_.begin(), bones_.end(), bones_[i]->parent()) == bones_.end();
    }
    poseRotation_.resize(n);
    posePosition_.resize(n);
    layerSample_.assign(n, {});

    layers_.assign(c.layers.size(), {});
    for (size_t l = 0; l < c.layers.size(); ++l)
        if (!c.layers[l].states.empty()) Enter(layers_[l], c.layers[l].defaultState, 0);
    // Resolves the weight parameters of arms added before this controller was set; AddArmIk does
    // the same for those added later.
    for (IkRuntime& ik : iks_) ik.weightParameter = c.FindParameter(ik.ik.weightParameter);
}

void Animator::SetEventReceiverObject(GameObject* object) {
    eventObject_ = object;
}

// Logs each pair of message and name once per animator, since a caller with a wrong name may well
// repeat it every frame.
void Animator::Warn(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on {0}: {1} \"{2}\"", gameObject() ? gameObject()->name() : "?", what, name);
}

// The const_cast is allowed because this overload runs on a non-const animator; it shares the
// lookup and its warnings with the const one.
Animator::ParameterValue* Animator::Value(std::string_view name, AnimatorParameterType type) {
    return const_cast<ParameterValue*>(std::as_const(*this).Value(name, type));
}

// Returns null after a warning when the name is unknown or has another type; the setters then do
// nothing and the getters give zero or false.
const Animator::ParameterValue* Animator::Value(std::string_view name, AnimatorParameterType type) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Warn("has no parameter", name);
        return nullptr;
    }
    if (controller_->parameters[static_cast<size_t>(index)].type != type) {
        Warn("parameter has another type", name);
        return nullptr;
    }
    return &values_[static_cast<size_t>(index)];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* v = Value(name, AnimatorParameterType::Float);
    return v ? v->f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* v = Value(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* v = Value(name, AnimatorParameterType::Bool);
    return v && v->b;
}
// A trigger is kept in the bool field and stays set until a transition conditioned on it starts,
// ResetTrigger clears it or the controller is set again.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* v = Value(name, AnimatorParameterType::Trigger)) v->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const ParameterValue* v = Value(name, AnimatorParameterType::Trigger);
    return v && v->b;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// Previous and current time start out equal, and the fresh flag makes CollectEvents include an
// event lying exactly on the start time. The raised generation tells DispatchEvents that the layer
// has changed state.
void Animator::Enter(LayerRuntime& layer, int state, float normalizedTime) {
    layer.current = {state, normalizedTime, normalizedTime, true};
    ++layer.generation;
}

// Switches at once, without a fade. A negative layer searches the layers in order and takes the
// first that has the state; an index past the last layer ends in the warning.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) return;
    int state = -1;
    if (layer >= 0 && layer < layerCount()) {
        state = controller_->layers[static_cast<size_t>(layer)].FindState(stateName);
    } else if (layer < 0) {
        for (int l = 0; l < layerCount() && state < 0; ++l) {
            state = controller_->layers[static_cast<size_t>(l)].FindState(stateName);
            if (state >= 0) layer = l;
        }
    }
    if (state < 0) {
        Warn("has no state", stateName);
        return;
    }
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    // Negative infinity means "from the start, unless already there": if the state is current it
    // plays on undisturbed, otherwise it begins at 0.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (keep && runtime.current.state == state) return;
    runtime.fading = false;
    Enter(runtime, state, keep ? 0.0f : normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    const AnimatorState* state = StateOf(layer, runtime.current);
    if (!state) return {};
    const AnimationClip* clip = ClipOf(state);
    return {state->name, runtime.current.state, runtime.current.time, clip ? clip->length : 0, state->loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].fading;
}

// Returns null for an index outside the layer's states; ClipOf accepts that null, so the two calls
// can be chained.
const AnimatorState* Animator::StateOf(int layerIndex, const Playback& playback) const {
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(layerIndex)];
    if (playback.state < 0 || playback.state >= static_cast<int>(layer.states.size())) return nullptr;
    return &layer.states[static_cast<size_t>(playback.state)];
}

const AnimationClip* Animator::ClipOf(const AnimatorState* state) const {
    if (!state || state->clip < 0) return nullptr;
    return &controller_->clips[static_cast<size_t>(state->clip)];
}

void Animator::AddArmIk(ArmIk ik) {
    IkRuntime runtime{std::move(ik)};
    // The upper arm's length is measured once, as the distance of the lower bone from its parent's
    // origin; later changes to that offset are not followed.
    runtime.upperLength = runtime.ik.lower ? runtime.ik.lower->localPosition().Magnitude() : 0;
    runtime.weightParameter = controller_ ? controller_->FindParameter(runtime.ik.weightParameter) : -1;
    iks_.push_back(std::move(runtime));
}

void Animator::LateUpdate() {
    Advance(Time::deltaTime);
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    pending_.clear();
    for (int l = 0; l < layerCount(); ++l) {
        LayerRuntime& layer = layers_[static_cast<size_t>(l)];
        if (layer.fading) {
            layer.fadeElapsed += deltaTime;
            // The source state goes on playing and queuing events while it fades out.
            AdvancePlayback(l, layer.source, deltaTime);
            CollectEvents(l, layer.source);
            if (layer.fadeElapsed >= layer.fadeDuration) layer.fading = false;
        }
        AdvancePlayback(l, layer.current, deltaTime);
        CollectEvents(l, layer.current);
        // Must come after the events are collected and before EvaluateTransitions: a transition
        // started there enters a new state whose flag has to survive until the next call.
        layer.current.fresh = false;
        // While a fade runs no transition is considered, so among the ways to change state just
        // Play can cut it short.
        if (!layer.fading) EvaluateTransitions(l);
    }
    SamplePose();
    WritePose();
    SolveIk(deltaTime);
    DispatchEvents();
}

// With a delta of zero the IK weights stay where they are, unless ikBlendTime is zero or less, in
// which case they jump to their wanted values.
void Animator::ApplyPose() {
    if (!controller_) return;
    SamplePose();
    WritePose();
    SolveIk(0);
}

// Playback time counts passes through the clip and is not wrapped, so 2.5 is the middle of the
// third loop. At speed 2, a step of 0.1 s in a clip of 0.5 s adds 0.4. A state without a clip
// counts as one second long, so its exit time still works.
void Animator::AdvancePlayback(int layerIndex, Playback& playback, float deltaTime) {
    const AnimatorState* state = StateOf(layerIndex, playback);
    const AnimationClip* clip = ClipOf(state);
    float length = clip && clip->length > 0 ? clip->length : 1.0f;
    playback.previous = playback.time;
    if (state) playback.time += deltaTime * state->speed / length;
}

void Animator::CollectEvents(int layerIndex, const Playback& playback) {
    const AnimatorState* state = StateOf(layerIndex, playback);
    const AnimationClip* clip = ClipOf(state);
    if (!clip || clip->events.empty() || clip->length <= 0) return;
    float from = playback.previous * clip->length, to = playback.time * clip->length;
    // A playback that runs backwards sends no events.
    if (to < from) return;
    // The window leaves out its start and includes its end, so an event on the border of two steps
    // fires once. A freshly entered state includes the start as well, as no earlier step could
    // have covered it.
    auto inWindow = [&](float t) { return (playback.fresh ? t >= from : t > from) && t <= to; };
    if (!state->loop) {
        // An event keyed past the end is pulled back to the clip's length, so that it still fires.
        for (const AnimationEvent& e : clip->events)
            if (inWindow(std::min(e.time, clip->length))) pending_.push_back({&e, layerIndex});
        return;
    }
    // Shifts the events into every loop the step touches. With a 1 s clip and a step from 0.9 to
    // 1.2, an event at 0.1 is tried at 0.1 and 1.1, and the second falls into the window.
    int firstLoop = static_cast<int>(std::floor(from / clip->length));
    int lastLoop = std::min(static_cast<int>(std::floor(to / clip->length)), firstLoop + kMaxLoopsPerAdvance);
    for (int loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& e : clip->events)
            if (inWindow(e.time + static_cast<float>(loop) * clip->length))
                pending_.push_back({&e, layerIndex});
}

// The conditions are joined by "and", and an empty list holds. Triggers are read here without
// being cleared, since another condition may still fail.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(c.parameter)];
        const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
        float number = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                holds = v.b;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = !v.b;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition, const Playback& playback,
                               bool loop) const {
    if (!transition.hasExitTime) return true;
    // An exit time of 1 or more counts from zero across loops: 2.5 waits for two and a half
    // passes. Below 1, the floors detect the crossing: for 0.75, a step from 1.7 to 1.8 gives
    // floor(0.95) = 0 and floor(1.05) = 1, so the moment was passed.
    if (!loop || transition.exitTime >= 1) return playback.time >= transition.exitTime;
    // A looping state may leave at that moment of any loop.
    return std::floor(playback.previous - transition.exitTime) <
           std::floor(playback.time - transition.exitTime);
}

// Any-state transitions take precedence over the state's own, list order decides within both
// groups, and at most one transition starts per call.
void Animator::EvaluateTransitions(int layerIndex) {
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(layerIndex)];
    LayerRuntime& runtime = layers_[static_cast<size_t>(layerIndex)];
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
        if (t.destination == runtime.current.state && !t.canTransitionToSelf) continue;
        if (!ConditionsHold(t)) continue;
        StartTransition(layerIndex, t);
        return;
    }
    const AnimatorState* state = StateOf(layerIndex, runtime.current);
    if (!state) return;
    for (const AnimatorTransition& t : state->transitions) {
        if (!ExitTimeReached(t, runtime.current, state->loop) || !ConditionsHold(t)) continue;
        StartTransition(layerIndex, t);
        return;
    }
}

void Animator::StartTransition(int layerIndex, const AnimatorTransition& transition) {
    // Clears the triggers this transition was conditioned on and leaves others set. Layers are
    // evaluated in order, so a trigger used up by a lower layer is gone for the higher ones.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    LayerRuntime& runtime = layers_[static_cast<size_t>(layerIndex)];
    // The copy has to be made before Enter overwrites the current playback.
    runtime.source = runtime.current;
    // A duration of zero makes a plain cut, which also keeps fadeDuration from being a zero
    // divisor in the share calculations.
    runtime.fading = transition.duration > 0;
    runtime.fadeElapsed = 0;
    runtime.fadeDuration = transition.duration;
    Enter(runtime, transition.destination, transition.offset);
}

void Animator::SamplePose() {
    // Starting from the rest pose brings bones that no playing clip touches back to it, instead of
    // leaving them at their last pose.
    std::copy(restRotation_.begin(), restRotation_.end(), poseRotation_.begin());
    std::copy(restPosition_.begin(), restPosition_.end(), posePosition_.begin());
    float above = 1;  // share left to the layers above after exclusive states
    for (int l = 0; l < layerCount(); ++l) {
        // The bottom layer has full weight whatever its configured value; the others are scaled by
        // what exclusive states beneath them leave over.
        float weight = l == 0 ? 1.0f : controller_->layers[static_cast<size_t>(l)].weight * above;
        SampleLayer(l, weight);
        const LayerRuntime& runtime = layers_[static_cast<size_t>(l)];
        float currentShare =
            runtime.fading ? Mathf::Clamp01(runtime.fadeElapsed / runtime.fadeDuration) : 1.0f;
        float exclusive = 0;
        if (const AnimatorState* s = StateOf(l, runtime.current); s && s->exclusive)
            exclusive += currentShare;
        if (runtime.fading)
            if (const AnimatorState* s = StateOf(l, runtime.source); s && s->exclusive)
                exclusive += 1 - currentShare;
        // An exclusive state faded in to 0.25 from a non-exclusive one leaves 0.75 to the layers
        // above. Between two exclusive states the shares add up to 1, so nothing is left
        // throughout the fade.
        above *= 1 - Mathf::Clamp01(exclusive);
    }
    mirrored_ = false;
    for (int p : controller_->mirrorParameters) {
        const ParameterValue& v = values_[static_cast<size_t>(p)];
        switch (controller_->parameters[static_cast<size_t>(p)].type) {
            case AnimatorParameterType::Float:
                // Exclusive or makes the mirror parameters cancel in pairs: one negative value
                // mirrors the pose, two do not. Zero counts as unmirrored.
                mirrored_ ^= v.f < 0;
                break;
            case AnimatorParameterType::Int:
                mirrored_ ^= v.i < 0;
                break;
            default:
                mirrored_ ^= v.b;
                break;
        }
    }
    if (mirrored_) Mirror();
}

void Animator::SampleLayer(int layerIndex, float weight) {
    if (weight <= 0) return;
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layerIndex)];
    // The list is shared scratch space, emptied for each layer, so that just the bones sampled
    // here are blended and reset below.
    touched_.clear();
    auto sample = [&](const Playback& playback, int which) {
        const AnimationClip* clip = ClipOf(StateOf(layerIndex, playback));
        if (!clip) return;
        float t = clip->ClipTime(playback.time);
        for (const BoneTrack& track : clip->tracks) {
            int slot = track.boneId >= 0 ? boneSlot_[static_cast<size_t>(track.boneId)] : -1;
            if (slot < 0) continue;
            LayerSample& s = layerSample_[static_cast<size_t>(slot)];
            // Clear masks mark a bone not yet sampled in this layer; the test has to come before
            // the bits are set below.
            if (s.rotationFrom == 0 && s.positionFrom == 0) touched_.push_back(slot);
            unsigned char bit = which == 0 ? kFromSource : kFromCurrent;
            if (track.HasRotation()) {
                s.rotation[which] = SampleRotation(track, t);
                s.rotationFrom |= bit;
            }
            if (track.HasPosition()) {
                s.position[which] = SamplePosition(track, t);
                s.positionFrom |= bit;
            }
        }
    };
    if (runtime.fading) sample(runtime.source, 0);
    sample(runtime.current, 1);
    float currentShare = runtime.fading ? Mathf::Clamp01(runtime.fadeElapsed / runtime.fadeDuration) : 1.0f;
    // A bone both states pose blends between them; a bone only one poses blends from below by its share.
    auto blend = [&](auto& pose, const auto(&samples)[2], unsigned char from, auto lerp) {
        if (!from) return;
        bool both = from == (kFromSource | kFromCurrent);
        auto value =
            both ? lerp(samples[0], samples[1], currentShare) : samples[from == kFromCurrent ? 1 : 0];
        // With the current state a quarter faded in and a layer weight of 1, a bone posed by the
        // source alone takes 0.75 of its sample and 0.25 of the pose beneath.
        float share = both ? 1.0f : (from == kFromCurrent ? currentShare : 1 - currentShare);
        pose = lerp(pose, value, share * weight);
    };
    for (int slot : touched_) {
        LayerSample& s = layerSample_[static_cast<size_t>(slot)];
        blend(poseRotation_[static_cast<size_t>(slot)], s.rotation, s.rotationFrom, Mathf::LerpAngle);
        blend(posePosition_[static_cast<size_t>(slot)], s.position, s.positionFrom, Vec2::Lerp);
        // Clearing the masks readies the samples for the next layer; leftover bits would pass
        // stale values off as new ones.
        s.rotationFrom = s.positionFrom = 0;
    }
}

// Reflects the side view about the vertical through the skeleton's root: a bone hanging from the
// root turns to 180 - angle, every other bone bends the other way round its parent.
void Animator::Mirror() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (topBone_[i]) {
            // With a top bone at 30 degrees and its child at 20, the child points to 50. Mirrored
            // they hold 150 and -20, which add up to 130, the reflection of 50.
            poseRotation_[i] = 180.0f - poseRotation_[i];
            posePosition_[i].x = -posePosition_[i].x;
        } else {
            poseRotation_[i] = -poseRotation_[i];
            posePosition_[i].y = -posePosition_[i].y;
        }
    }
}

void Animator::WritePose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform& bone = *bones_[i];
        if (bone.localPosition() != posePosition_[i]) bone.SetLocalPosition(posePosition_[i]);
        // Wrapped before the comparison because blending and mirroring can leave the usual range:
        // 180 - (-90) gives 270. Bones already in place are not written again.
        float rotation = Mathf::WrapAngle(poseRotation_[i]);
        if (bone.localRotation() != rotation) bone.SetLocalRotation(rotation);
    }
}

void Animator::SolveIk(float deltaTime) {
    for (IkRuntime& runtime : iks_) {
        const ArmIk& ik = runtime.ik;
        if (!ik.upper || !ik.lower || !ik.target) continue;
        // Full weight applies when the arm has no known weight parameter; a float parameter is
        // clamped to 0..1 and other types switch by their bool field.
        float wanted = 1;
        if (runtime.weightParameter >= 0) {
            const AnimatorParameter& p =
                controller_->parameters[static_cast<size_t>(runtime.weightParameter)];
            const ParameterValue& v = values_[static_cast<size_t>(runtime.weightParameter)];
            wanted = p.type == AnimatorParameterType::Float ? Mathf::Clamp01(v.f) : (v.b ? 1.0f : 0.0f);
        }
        // The full way from 0 to 1 takes ikBlendTime seconds: with 0.2 s, a step of 0.05 s moves
        // the weight by 0.25.
        float step = ikBlendTime > 0 ? deltaTime / ikBlendTime : 1.0f;
        runtime.weight = Mathf::MoveTowards(runtime.weight, wanted, step);
        // The anchor is put at the tip of the lower bone before IK bends the arm, so it carries
        // the animated hand pose. The target is read afterwards, which lets a target attached to
        // the anchor follow it.
        if (ik.anchor)
            ik.anchor->SetPositionAndRotation(ik.lower->TransformPoint({ik.lowerLength, 0}),
                                              ik.lower->rotation());
        // The weight has already moved at this point, so its blend goes on while the target is
        // inactive.
        if (runtime.weight <= 0 || !ik.target->gameObject()->activeInHierarchy()) continue;

        Vec2 root = ik.upper->position();
        // Both world angles are read before either bone is turned, because turning the upper bone
        // carries the lower one along.
        float upperAngle = ik.upper->rotation(), lowerAngle = ik.lower->rotation();
        float bend = Mathf::DeltaAngle(upperAngle, lowerAngle);
        // The elbow keeps the side it has in the animated pose. Within one degree of straight that
        // side is unreliable, so the default bend decides, flipped when the pose is mirrored.
        float bendSign =
            std::fabs(bend) > 1.0f ? Mathf::Sign(bend) : ik.defaultBend * (mirrored_ ? -1.0f : 1.0f);
        TwoBoneIkPose solved =
            SolveTwoBoneIk(root, runtime.upperLength, ik.lowerLength, ik.target->position(), bendSign);
        // The upper bone is set first; in the other order its turn would swing the lower bone away
        // from the solved angle.
        ik.upper->SetRotation(Mathf::LerpAngle(upperAngle, solved.upperAngle, runtime.weight));
        ik.lower->SetRotation(Mathf::LerpAngle(lowerAngle, solved.lowerAngle, runtime.weight));
    }
}

void Animator::DispatchEvents() {
    if (pending_.empty()) return;
    GameObject* target = eventObject_ ? eventObject_.Get() : gameObject();
    if (!target) return;
    std::vector<PendingEvent> events;
    // Moving the queue into a local list keeps a receiver that advances this animator from
    // changing the list being walked.
    events.swap(pending_);
    std::vector<AnimationEventReceiver*> receivers;
    target->GetComponents(receivers);
    // A receiver that plays another state drops the old state's remaining events.
    std::vector<unsigned> generations;
    // Taken after the transitions of this step have run, so events queued by a state that was just
    // left through one are still delivered.
    for (const LayerRuntime& layer : layers_) generations.push_back(layer.generation);
    for (const PendingEvent& pending : events) {
        size_t layer = static_cast<size_t>(pending.layer);
        if (layers_[layer].generation != generations[layer]) continue;
        // Negating a copy leaves the clip's event unchanged. Both numbers are flipped because an
        // int or float argument fills both fields.
        AnimationEventArg arg = pending.event->arg;
        if (pending.event->mirrorArgument && mirrored_) {
            arg.intParameter = -arg.intParameter;
            arg.floatParameter = -arg.floatParameter;
        }
        bool received = false;
        // The compound assignment does not short-circuit, so every receiver on the object is
        // offered the event even after one has accepted it.
        for (AnimationEventReceiver* receiver : receivers)
            received |= receiver->ReceiveAnimationEvent(pending.event->functionName, arg);
        if (!received) Warn("has no receiver for", pending.event->functionName);
    }
}

}  // namespace rb
