#pragma once
// The few shapes the level's interface is drawn from: boxes anchored on their parent, labels, and
// buttons with a picture or a caption.
#include <string>

#include "engine/core/math.h"

namespace rb {

class Button;
class RectTransform;
class Scene;
class Transform;
class UiImage;
class UiText;

struct Placement {
    Vec2 anchor{0.5f, 0.5f};  // on the parent; the box's pivot sits at the same point of the box
    Vec2 size;
    Vec2 offset;
};

RectTransform* Box(Scene& scene, const char* name, Transform& parent, const Placement& at, Color color);
// A label filling `parent`.
UiText* FillLabel(Scene& scene, Transform& parent, const std::string& text, float size);
// A picture that takes no taps.
UiImage* Picture(Scene& scene, const char* name, Transform& parent, const Placement& at, const char* picture);
Button* PictureButton(Scene& scene, const char* name, Transform& parent, const Placement& at,
                      const char* picture);
// Keeps the box where it is on a screen wider than tall and moves it to `portrait` (its anchored
// position) on one taller than wide.
void PlaceWhenUpright(RectTransform& box, Vec2 portrait);
Button* CaptionButton(Scene& scene, const char* name, Transform& parent, const Placement& at, Color color,
                      const std::string& caption);

}  // namespace rb
