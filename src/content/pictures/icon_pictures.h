#pragma once
// The interface's icons, registered with the picture catalogue by name.
namespace rb {

// "Icon/Heart", "Icon/HeartEmpty", "Icon/Coin", the fight buttons' "Icon/Fist", "Icon/Jump",
// "Icon/Camera", and "Icon/Knob" with "Icon/Pad" for the on-screen sticks.
void RegisterLevelIcons();
// "Icon/Card", "Icon/Chest", "Icon/Lock", "Icon/Gear", "Icon/Upgrade", "Icon/Close", "Icon/Info",
// "Icon/Play".
void RegisterMenuIcons();

}  // namespace rb
