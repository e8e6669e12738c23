#pragma once
// The menu's look on top of the shared boxes: its colours, framed panels and cards, labels in both
// languages and the close button. Units are the menu canvas's (1080 high).
#include <string>

#include "content/ui/ui_boxes.h"
#include "engine/ui/text_anchor.h"

namespace rb {

class GameObject;
class UiText;

namespace MenuLook {
inline constexpr Color kBackdrop = Color::Rgb(28, 34, 52);
inline constexpr Color kPanel = Color::Rgb(44, 52, 76);
inline constexpr Color kPanelEdge = Color::Rgb(18, 22, 34);
inline constexpr Color kCard = Color::Rgb(62, 72, 104);
inline constexpr Color kShade = Color::Rgb(8, 10, 18, 190);
inline constexpr Color kGreen = Color::Rgb(76, 175, 80);
inline constexpr Color kOrange = Color::Rgb(240, 146, 40);
inline constexpr Color kBlue = Color::Rgb(52, 120, 220);
inline constexpr Color kGrey = Color::Rgb(120, 124, 134);
inline constexpr Color kGold = Color::Rgb(255, 214, 80);
inline constexpr Color kText = Color::Rgb(240, 242, 248);
// Points of a rectangle as fractions of it, for anchors and pivots.
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1};
}  // namespace MenuLook

// A box over a darker rim, as the menu's panels and cards look.
RectTransform* MenuFramedBox(Scene& scene, Transform& parent, const char* name, const Placement& at,
                             Color color);
// A label covering its parent in the menu's text colour.
UiText* MenuLabel(Scene& scene, Transform& parent, float size,
                  TextAnchor alignment = TextAnchor::MiddleCenter);
// Sets an authored English text and makes it Russian on a Russian system: through the translation
// table when it has the text, otherwise with `russian`.
void SayInBothLanguages(UiText& label, const std::string& english, const std::string& russian);
inline constexpr const char* kMenuCloseButton = "btnClose";
// The shortest side of a control a finger must hit on a phone: 44 CSS pixels where the 1080 units
// of the menu's height are 390 of them.
inline constexpr float kMenuTouchSide = 126;
// The round close button (kMenuCloseButton) in the panel's top-right corner; it hides `closes`.
void AddMenuCloseButton(Scene& scene, RectTransform& panel, GameObject& closes);

}  // namespace rb
