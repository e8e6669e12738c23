#pragma once
// The menu's icons, registered with the picture catalogue by name: "Icon/Card", "Icon/Chest",
// "Icon/Lock", "Icon/Gear", "Icon/Upgrade", "Icon/Close", "Icon/Info", "Icon/Play".
namespace rb {

void RegisterMenuPictures();

}  // namespace rb
