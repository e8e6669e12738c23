#pragma once
// A call that a clip makes at a keyed moment: a method name and at most one argument.
#include <string>

namespace rb {

struct AnimationEventArg {
    enum class Kind { None, Int, Float, String };
    Kind kind = Kind::None;
    // Enumerations travel as their whole-number value.
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    static AnimationEventArg Int(int v) { return {Kind::Int, v, static_cast<float>(v), {}}; }
    static AnimationEventArg Float(float v) { return {Kind::Float, static_cast<int>(v), v, {}}; }
    static AnimationEventArg String(std::string v) { return {Kind::String, 0, 0, std::move(v)}; }
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    AnimationEventArg arg;
    // A direction-like argument: negated while the pose is mirrored, so a punch to the right
    // becomes a punch to the left.
    bool mirrorArgument = false;
};

}  // namespace rb
