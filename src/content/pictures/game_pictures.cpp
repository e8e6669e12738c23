/*
 * Paints the terrain tiles, the crate and the cloud in code and registers them by name. The
 * catalogue is given painting functions rather than finished images. The icon and item pictures
 * are registered from their own sources between and after these, in a fixed order.
 */
#include "content/pictures/game_pictures.h"

#include "content/pictures/icon_pictures.h"
#include "content/pictures/item_pictures.h"

#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"

namespace rb {
namespace {

constexpr int kTilePixels = 64;  // one terrain cell

// A flat colour broken up by noise; the tiles differ in seed and roughness, so grass and dirt
// share a soil colour without sharing a pattern.
Picture Tile(Color32 base, uint32_t seed, float roughness) {
    Picture p{Image(kTilePixels, kTilePixels, base), kTilePixels};
    Paint::Noise(p.image, 16, roughness, seed);
    return p;
}

Picture Grass() {
    Picture p = Tile({121, 85, 58, 255}, 11, 0.25f);
    // A turf band along the top with a ragged lower edge, so rows of tiles read as one lawn.
    for (int x = 0; x < kTilePixels; ++x) {
        // The depth varies by column between 13 and 24 pixels: column 0 gets 16 + 0 - 3 = 13,
        // column 1 gets 16 + 4 = 20 and column 2 gets 16 + 8 = 24.
        const int depth = 16 + (x * 7 % 5) * 2 - (x % 3 == 0 ? 3 : 0);
        for (int y = 0; y < depth; ++y) p.image.Set(x, y, {96, 168, 64, 255});
        // A lighter edge painted over the turf; 4 rows always fit within the band, which is at
        // least 13 deep.
        for (int y = 0; y < 4; ++y) p.image.Set(x, y, {132, 204, 92, 255});
    }
    // A second, finer pass after the turf is painted, since the tile's first noise lies hidden
    // under it.
    Paint::Noise(p.image, 8, 0.12f, 12);
    return p;
}

Picture Stone() {
    Picture p = Tile({122, 124, 132, 255}, 21, 0.22f);
    Paint::Circle(p.image, {18, 20}, 8, {104, 106, 114, 255});
    Paint::Circle(p.image, {46, 42}, 10, {140, 142, 150, 255});
    return p;
}

Picture Crate() {
    Picture p{Image(48, 48), 48};
    // The dark shape stays visible as a 4-pixel frame around the lighter one painted next.
    Paint::RoundedRect(p.image, {0, 0, 48, 48}, 4, {120, 78, 40, 255});
    Paint::RoundedRect(p.image, {4, 4, 40, 40}, 2, {196, 140, 78, 255});
    Paint::Noise(p.image, 6, 0.12f, 31);
    // Diagonal brace and plank lines.
    Paint::Capsule(p.image, {8, 40}, {40, 8}, 3.5f, {150, 100, 52, 255});
    // Lines at 16 and 32 split the 48-pixel face into three equal planks.
    for (float y : {16.0f, 32.0f}) Paint::Capsule(p.image, {6, y}, {42, y}, 0.6f, {150, 100, 52, 200});
    return p;
}

Picture Cloud() {
    Picture p{Image(128, 64), 32};
    const Color32 white{255, 255, 255, 235};
    Paint::Circle(p.image, {36, 40}, 20, white);
    Paint::Circle(p.image, {64, 30}, 26, white);
    Paint::Circle(p.image, {94, 40}, 19, white);
    // Fills the gaps between the three puffs and gives the cloud a flat base at y = 60, the lowest
    // point of the left puff.
    Paint::RoundedRect(p.image, {20, 40, 92, 20}, 10, white);
    return p;
}

}  // namespace

void RegisterGamePictures() {
    PictureCatalog::Register("Tile/Grass", Grass);
    PictureCatalog::Register("Tile/Dirt", [] { return Tile({121, 85, 58, 255}, 13, 0.28f); });
    PictureCatalog::Register("Tile/Stone", Stone);
    PictureCatalog::Register("Box", Crate);
    PictureCatalog::Register("Cloud", Cloud);
    // The atlas packs pictures in the order registered: another order shifts their sampled edges.
    RegisterLevelIcons();
    RegisterItemPictures();
    RegisterMenuIcons();
}

}  // namespace rb
