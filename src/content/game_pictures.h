#pragma once
// The game's own start-up pictures, registered with the picture catalogue by name: terrain tiles
// ("Tile/Grass", "Tile/Dirt", "Tile/Stone"), the crate ("Box"), cloud puffs, and interface icons
// ("Icon/Heart", "Icon/Coin", and "Icon/Knob" with "Icon/Pad" for the on-screen sticks).
namespace rb {

void RegisterGamePictures();

}  // namespace rb
