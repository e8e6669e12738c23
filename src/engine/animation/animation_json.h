#pragma once
// Reading curves, clips and controllers from JSON documents. Malformed data throws
// std::runtime_error (or nlohmann's type errors) naming the clip, state or parameter at fault.
//
// Curve: {"tangents": "smooth" | "linear", "keys": [[time, value], ...]}
//        or [{"time": t, "value": v, "in": slope, "out": slope}, ...] with given tangents.
// Clip:  {"name", "length" (s), "loop", "interpolation": "smooth" | "linear",
//         "bones": {"<bone>": {"rotation": [[t, degrees], ...], "position": [[t, x, y], ...]}},
//         "events": [{"time": t, "function": "Name", "int" | "float" | "string": arg, "mirror": bool}]}
//        Every time in a clip is a fraction of its length, so a clip can be re-timed by its length.
// Controller: {"name", "parameters": [{"name", "type": "float" | "int" | "bool" | "trigger", "default"}],
//         "mirror": [parameter names], "layers": [{"name", "weight", "default": state,
//         "states": [{"name", "clip", "speed", "loop", "exclusive", "transitions": [transition]}],
//         "anyState": [transition]}]}
//        transition: {"to", "conditions": [{"parameter", "mode": "if" | "ifNot" | "greater" | "less" |
//         "equals" | "notEqual", "threshold"}], "exitTime", "duration" (s), "offset", "canTransitionToSelf"}
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_controller.h"

namespace rb {

AnimationCurve CurveFromJson(const nlohmann::json& json);
AnimationClip ClipFromJson(const nlohmann::json& json);
// `clipDocuments` hold clips, each either one clip or {"clips": [clip, ...]}.
std::shared_ptr<AnimatorController> ControllerFromJson(const nlohmann::json& json,
                                                       const std::vector<nlohmann::json>& clipDocuments);

}  // namespace rb
