#pragma once
// Small makers the menu's screens are put together from: coloured boxes placed on an anchor,
// labels in both languages, picture icons and buttons. Units are the menu canvas's (1080 high).
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text_anchor.h"

namespace rb {

class Button;
class GameObject;
class RectTransform;
class Scene;
class Transform;
class UiImage;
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
}  // namespace MenuLook

// An element hung on `anchor` of its parent (also its pivot), `offset` from it; with a colour it
// shows a box of it (Color::Clear() for none).
RectTransform* MenuBox(Scene& scene, Transform& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 offset,
                       Color color);
// The same box over a darker rim, as the menu's panels and cards look.
RectTransform* MenuFramedBox(Scene& scene, Transform& parent, const char* name, Vec2 anchor, Vec2 size,
                             Vec2 offset, Color color);
// An element covering its parent, with a box of `color` unless clear.
RectTransform* MenuCover(Scene& scene, Transform& parent, const char* name, Color color);
// A label covering its parent; pointer clicks go through it.
UiText* MenuLabel(Scene& scene, Transform& parent, float size,
                  TextAnchor alignment = TextAnchor::MiddleCenter);
// Keeps the label on one line, shrinking it from its size down to `minSize` when its text runs
// longer than its box, as Russian words and names often do.
void FitOnOneLine(UiText& label, int minSize);
// Sets an authored English text and makes it Russian on a Russian system: through the translation
// table when it has the text, otherwise with `russian`.
void SayInBothLanguages(UiText& label, const std::string& english, const std::string& russian);
// A picture from the catalogue of pictures; pointer clicks go through it.
UiImage* MenuIcon(Scene& scene, Transform& parent, const char* picture, Vec2 anchor, Vec2 size, Vec2 offset);
// A button showing a picture of the catalogue.
Button* MenuPictureButton(Scene& scene, Transform& parent, const char* name, const char* picture, Vec2 anchor,
                          Vec2 size, Vec2 offset);
inline constexpr const char* kMenuCloseButton = "btnClose";
// The round close button (kMenuCloseButton) in the panel's top-right corner; it hides `closes`.
void AddMenuCloseButton(Scene& scene, RectTransform& panel, GameObject& closes);

}  // namespace rb
