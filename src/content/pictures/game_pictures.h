#pragma once
// The game's own start-up pictures, registered with the picture catalogue by name: terrain tiles
// ("Tile/Grass", "Tile/Dirt", "Tile/Stone"), the crate ("Box") and cloud puffs, then the
// interface's icons and the items' pictures.
namespace rb {

void RegisterGamePictures();

}  // namespace rb
