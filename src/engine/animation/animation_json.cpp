/*
 * Turns parsed JSON into curves, clips and a controller, throwing at the first inconsistency so
 * that no half-built object is returned. Names are resolved to indices while reading, which
 * dictates the order in ControllerFromJson: clips first, then parameters, then the states of a
 * layer, and after them the transitions that refer to both. Clip times are scaled from fractions
 * to seconds as they are read, while curve keys keep the times they are given.
 */
#include "engine/animation/animation_json.h"

#include <stdexcept>
#include <string>

namespace rb {

namespace {

using nlohmann::json;

// The noreturn mark lets the lookup functions below end in a call to Fail without a return value
// after it.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

AnimatorParameterType ParameterType(const std::string& type, const std::string& name) {
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    Fail("parameter \"" + name + "\": unknown type \"" + type + "\" (float, int, bool or trigger)");
}

AnimatorCondition::Mode ConditionMode(const std::string& mode) {
    using Mode = AnimatorCondition::Mode;
    if (mode == "if") return Mode::If;
    if (mode == "ifNot") return Mode::IfNot;
    if (mode == "greater") return Mode::Greater;
    if (mode == "less") return Mode::Less;
    if (mode == "equals") return Mode::Equals;
    if (mode == "notEqual") return Mode::NotEqual;
    Fail("unknown condition mode \"" + mode + "\"");
}

// The clip name serves the error message alone. An event at 0.5 in a clip of 0.8 s is stored at
// 0.4 s.
AnimationEvent EventFromJson(const json& e, float length, const std::string& clip) {
    AnimationEvent event;
    event.time = e.at("time").get<float>() * length;
    event.functionName = e.at("function").get<std::string>();
    if (event.functionName.empty()) Fail("clip \"" + clip + "\": an event has no function name");
    // Every assignment replaces the whole argument, so if several keys are present, "string" wins
    // over "float" and "float" over "int".
    if (e.contains("int")) event.arg = AnimationEventArg::Int(e["int"].get<int>());
    if (e.contains("float")) event.arg = AnimationEventArg::Float(e["float"].get<float>());
    if (e.contains("string")) event.arg = AnimationEventArg::String(e["string"].get<std::string>());
    event.mirrorArgument = e.value("mirror", false);
    return event;
}

// Stores indices, so the layer's states and the controller's parameters must be complete before
// this is called.
AnimatorTransition TransitionFromJson(const json& t, const AnimatorLayer& layer,
                                      const AnimatorController& c) {
    AnimatorTransition transition;
    std::string to = t.at("to").get<std::string>();
    transition.destination = layer.FindState(to);
    if (transition.destination < 0)
        Fail("layer \"" + layer.name + "\": transition to unknown state \"" + to + "\"");
    for (const json& cj : t.value("conditions", json::array())) {
        AnimatorCondition condition;
        std::string parameter = cj.at("parameter").get<std::string>();
        condition.parameter = c.FindParameter(parameter);
        if (condition.parameter < 0)
            Fail("layer \"" + layer.name + "\": condition on unknown parameter \"" + parameter + "\"");
        condition.mode = ConditionMode(cj.value("mode", std::string("if")));
        condition.threshold = cj.value("threshold", 0.0f);
        transition.conditions.push_back(condition);
    }
    // The presence of the key switches the exit time on, so an explicit 0 counts too; the 1.0 in
    // the next line is mere filler when the key is absent.
    transition.hasExitTime = t.contains("exitTime");
    transition.exitTime = t.value("exitTime", 1.0f);
    transition.duration = t.value("duration", 0.1f);
    transition.offset = t.value("offset", 0.0f);
    transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
    // The animator treats an empty condition list as fulfilled, so without an exit time such a
    // transition would fire as soon as it was evaluated.
    if (!transition.hasExitTime && transition.conditions.empty())
        Fail("layer \"" + layer.name + "\": a transition to \"" + to + "\" needs conditions or an exit time");
    return transition;
}

}  // namespace

AnimationCurve CurveFromJson(const json& j) {
    if (j.is_array()) {
        std::vector<Keyframe> keys;
        for (const json& k : j)
            keys.push_back({k.at("time").get<float>(), k.at("value").get<float>(), k.value("in", 0.0f),
                            k.value("out", 0.0f)});
        return AnimationCurve(std::move(keys));
    }
    std::vector<Keyframe> keys;
    // The slopes stay zero here because one of the two tangent passes below fills them in.
    for (const json& k : j.at("keys")) keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
    AnimationCurve curve(std::move(keys));
    // Any value other than "linear" is read as smooth, with flat ends because the curve is not
    // treated as a loop.
    if (j.value("tangents", std::string("smooth")) == "linear")
        curve.LinearTangents();
    else
        curve.SmoothTangents(false);
    return curve;
}

AnimationClip ClipFromJson(const json& j) {
    AnimationClip clip;
    clip.name = j.at("name").get<std::string>();
    clip.length = j.value("length", 1.0f);
    // Playback divides by the length, and the key times below are multiplied by it, so zero would
    // collapse the clip to one moment.
    if (clip.length <= 0) Fail("clip \"" + clip.name + "\": length must be positive");
    clip.loop = j.value("loop", false);
    ClipInterpolation interpolation = j.value("interpolation", std::string("smooth")) == "linear"
                                          ? ClipInterpolation::Linear
                                          : ClipInterpolation::Smooth;
    // The copy must outlive the loop: items() refers to the object it is called on, and a
    // temporary from value() would be gone before the first bone is read.
    const json bones = j.value("bones", json::object());
    for (const auto& [bone, tracks] : bones.items()) {
        std::vector<RotationKey> rotation;
        // In a clip of 2 s, a key at 0.25 lands at 0.5 s.
        for (const json& k : tracks.value("rotation", json::array()))
            rotation.push_back({k.at(0).get<float>() * clip.length, k.at(1).get<float>()});
        std::vector<PositionKey> position;
        for (const json& k : tracks.value("position", json::array()))
            position.push_back(
                {k.at(0).get<float>() * clip.length, {k.at(1).get<float>(), k.at(2).get<float>()}});
        clip.AddRotationTrack(bone, std::move(rotation), interpolation);
        clip.AddPositionTrack(bone, std::move(position), interpolation);
    }
    for (const json& e : j.value("events", json::array()))
        clip.AddEvent(EventFromJson(e, clip.length, clip.name));
    return clip;
}

std::shared_ptr<AnimatorController> ControllerFromJson(const json& j,
                                                       const std::vector<json>& clipDocuments) {
    auto c = std::make_shared<AnimatorController>();
    c->name = j.value("name", std::string("Controller"));
    for (const json& document : clipDocuments) {
        if (document.contains("clips"))
            for (const json& clip : document["clips"]) c->clips.push_back(ClipFromJson(clip));
        else
            c->clips.push_back(ClipFromJson(document));
    }
    // Runs after the last clip has been added so that the index covers the full list.
    c->IndexBones();

    for (const json& p : j.value("parameters", json::array())) {
        AnimatorParameter parameter;
        parameter.name = p.at("name").get<std::string>();
        parameter.type = ParameterType(p.at("type").get<std::string>(), parameter.name);
        // Checked before the parameter is appended, otherwise it would find itself.
        if (c->FindParameter(parameter.name) >= 0)
            Fail("parameter \"" + parameter.name + "\" is declared twice");
        if (p.contains("default")) {
            const json& d = p["default"];
            if (d.is_boolean())
                parameter.defaultBool = d.get<bool>();
            else {
                // A number fills both numeric fields whatever the declared type: 2.7 gives 2.7 and
                // 2. A default that is neither boolean nor number, such as a string, throws in
                // get.
                parameter.defaultFloat = d.get<float>();
                parameter.defaultInt = d.get<int>();
            }
        }
        c->parameters.push_back(parameter);
    }
    for (const json& m : j.value("mirror", json::array())) {
        int index = c->FindParameter(m.get<std::string>());
        if (index < 0) Fail("mirror names unknown parameter \"" + m.get<std::string>() + "\"");
        c->mirrorParameters.push_back(index);
    }

    for (const json& lj : j.at("layers")) {
        // The reference stays valid because nothing is appended to the layers until the next turn
        // of the loop.
        AnimatorLayer& layer = c->layers.emplace_back();
        layer.name = lj.value("name", std::string("Layer"));
        layer.weight = lj.value("weight", 1.0f);
        for (const json& sj : lj.at("states")) {
            AnimatorState state;
            state.name = sj.at("name").get<std::string>();
            if (layer.FindState(state.name) >= 0)
                Fail("layer \"" + layer.name + "\": state \"" + state.name + "\" twice");
            if (sj.contains("clip")) {
                std::string clip = sj["clip"].get<std::string>();
                state.clip = c->FindClip(clip);
                if (state.clip < 0) Fail("state \"" + state.name + "\": unknown clip \"" + clip + "\"");
                // The clip's loop flag becomes the state's fallback; a "loop" key on the state
                // itself overrides it below.
                state.loop = c->clips[static_cast<size_t>(state.clip)].loop;
            }
            state.speed = sj.value("speed", 1.0f);
            state.loop = sj.value("loop", state.loop);
            state.exclusive = sj.value("exclusive", false);
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) Fail("layer \"" + layer.name + "\" has no states");
        std::string defaultState = lj.value("default", layer.states.front().name);
        layer.defaultState = layer.FindState(defaultState);
        if (layer.defaultState < 0)
            Fail("layer \"" + layer.name + "\": unknown default state \"" + defaultState + "\"");
        // Transitions are read in a second pass so that they can name states listed later. Index i
        // fits both lists because the first pass appended exactly one state per entry, in order.
        const json& states = lj.at("states");
        for (size_t i = 0; i < states.size(); ++i)
            for (const json& t : states[i].value("transitions", json::array()))
                layer.states[i].transitions.push_back(TransitionFromJson(t, layer, *c));
        for (const json& t : lj.value("anyState", json::array()))
            layer.anyStateTransitions.push_back(TransitionFromJson(t, layer, *c));
    }
    return c;
}

}  // namespace rb
