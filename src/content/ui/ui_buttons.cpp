/*
 * Builds buttons by taking a box or picture from the shared builders and adding a Button to the
 * object that takes the pointer. Labels and inner pictures let the pointer through, so the outer
 * box stays the target.
 */
#include "content/ui/ui_buttons.h"

#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace rb {

namespace {
// The caption's size as a share of its button's height.
constexpr float kCaptionShare = 0.42f;
// Room kept clear on each side of a caption, as a share of its button's height.
constexpr float kCaptionInset = 0.1f;
}  // namespace

Button* PictureButton(Scene& scene, Transform& parent, const char* name, const Placement& at,
                      const char* picture) {
    UiImage* image = Icon(scene, parent, name, at, picture);
    // Icon switches pointer hits off, which would leave the button unreachable.
    image->raycastTarget = true;
    return image->gameObject()->AddComponent<Button>();
}

Button* TouchPictureButton(Scene& scene, Transform& parent, const char* name, const Placement& at,
                           const char* picture, float pictureSide) {
    // The fill is fully transparent but still takes the pointer, which makes the whole box respond
    // around the smaller picture.
    RectTransform* box = ColorBox(scene, parent, name, at, Color{0, 0, 0, 0});
    Icon(scene, box->transform(), "picture", {{0.5f, 0.5f}, {pictureSide, pictureSide}, {}}, picture);
    return box->gameObject()->AddComponent<Button>();
}

Button* CaptionButton(Scene& scene, Transform& parent, const char* name, const Placement& at, Color color,
                      const std::string& caption) {
    RectTransform* box = ColorBox(scene, parent, name, at, color);
    UiText* label = CoverLabel(scene, box->transform(), at.size.y * kCaptionShare);
    label->text = caption;
    // A button 60 high gets a label of size 25.2, 6 units kept clear on each side and, after
    // truncation, a largest fitted size of 25.
    const float inset = at.size.y * kCaptionInset;
    label->rectTransform().SetOffsetMin({inset, 0});
    label->rectTransform().SetOffsetMax({-inset, 0});
    label->bestFit = true;
    label->maxSize = static_cast<int>(at.size.y * kCaptionShare);
    return box->gameObject()->AddComponent<Button>();
}

}  // namespace rb
