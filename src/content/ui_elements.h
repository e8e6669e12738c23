#pragma once
// Small builders for interface objects that several scenes share.
#include <string>

#include "engine/core/math.h"

namespace rb {

class Joystick;
class RectTransform;
class Scene;
class Transform;
class UiText;

RectTransform* Element(Scene& scene, const char* name, Transform& parent);
// A centred label filling its parent; it lets taps through to what lies under it.
UiText* Label(Scene& scene, Transform& parent, const std::string& text, float size);
// An on-screen stick: a pad anchored at `anchor` of the canvas, `offset` from it, and its knob.
Joystick* BuildStick(Scene& scene, Transform& canvas, const char* name, Vec2 anchor, Vec2 offset);

}  // namespace rb
