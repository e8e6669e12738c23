#pragma once
// The level's item buttons: the palette of owned items along the bottom edge, and the TNT button
// with its counter. Each button shows its picture, a border while selected and a pulsing glow.
namespace rb {

class ItemView;
class PanelItems;
class Scene;
class Transform;
class UiText;
class User;

// The palette, built from the catalogue for `profile`.
PanelItems* BuildPalette(Scene& scene, Transform& canvas, const User& profile);

struct TntButton {
    ItemView* view = nullptr;
    UiText* count = nullptr;
};
TntButton BuildTntButton(Scene& scene, Transform& canvas);

}  // namespace rb
