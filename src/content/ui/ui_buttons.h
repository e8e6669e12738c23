#pragma once
// Buttons showing a picture of the catalogue or a caption on a coloured box.
#include <string>

#include "content/ui/ui_boxes.h"

namespace rb {

class Button;

Button* PictureButton(Scene& scene, Transform& parent, const char* name, const Placement& at,
                      const char* picture);
// A picture of `pictureSide` in the middle of a larger box that takes the taps: a small picture
// that a finger still hits.
Button* TouchPictureButton(Scene& scene, Transform& parent, const char* name, const Placement& at,
                           const char* picture, float pictureSide);
// The caption takes a share of the button's height and shrinks to fit a long word.
Button* CaptionButton(Scene& scene, Transform& parent, const char* name, const Placement& at, Color color,
                      const std::string& caption);

}  // namespace rb
