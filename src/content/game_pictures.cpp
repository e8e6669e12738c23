/*
 * Paints the game's tiles, crate, cloud and interface icons in code and registers each under a
 * name. Each painter starts from a blank or filled image and lays shapes over it, so the order of
 * the Paint calls decides what ends up on top. RegisterGamePictures passes the painters themselves
 * to the catalogue, then lets the item and menu pictures register theirs.
 */
#include "content/game_pictures.h"

#include "content/item_pictures.h"
#include "content/menu_pictures.h"

#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"

namespace rb {
namespace {

constexpr int kTilePixels = 64;  // one terrain cell

// The noise seed is a parameter so that tiles sharing a base colour, such as grass and dirt, still
// get different grain.
Picture Tile(Color32 base, uint32_t seed, float roughness) {
    Picture p{Image(kTilePixels, kTilePixels, base), kTilePixels};
    Paint::Noise(p.image, 16, roughness, seed);
    return p;
}

// Starts from the same brown as "Tile/Dirt", so the soil under the turf matches the dirt cells
// below it.
Picture Grass() {
    Picture p = Tile({121, 85, 58, 255}, 11, 0.25f);
    // A turf band along the top with a ragged lower edge, so rows of tiles read as one lawn.
    for (int x = 0; x < kTilePixels; ++x) {
        // Plain arithmetic on x gives the ragged edge, so the tile has no random part here. Column
        // 0 is 16 + 0 - 3 = 13 pixels deep, column 1 is 20 and column 2 is 24; the depth stays
        // between 13 and 24, so the bright four-pixel strip is always inside the turf.
        const int depth = 16 + (x * 7 % 5) * 2 - (x % 3 == 0 ? 3 : 0);
        for (int y = 0; y < depth; ++y) p.image.Set(x, y, {96, 168, 64, 255});
        for (int y = 0; y < 4; ++y) p.image.Set(x, y, {132, 204, 92, 255});
    }
    // This second pass comes after the turf is drawn, because the grain from Tile lies underneath
    // it.
    Paint::Noise(p.image, 8, 0.12f, 12);
    return p;
}

Picture Stone() {
    Picture p = Tile({122, 124, 132, 255}, 21, 0.22f);
    Paint::Circle(p.image, {18, 20}, 8, {104, 106, 114, 255});
    Paint::Circle(p.image, {46, 42}, 10, {140, 142, 150, 255});
    return p;
}

// The inner panel is inset by 4 pixels on each side, which leaves the darker rectangle showing as
// a frame. The brace and plank lines come after the noise, so they carry no grain of their own.
Picture Crate() {
    Picture p{Image(48, 48), 48};
    Paint::RoundedRect(p.image, {0, 0, 48, 48}, 4, {120, 78, 40, 255});
    Paint::RoundedRect(p.image, {4, 4, 40, 40}, 2, {196, 140, 78, 255});
    Paint::Noise(p.image, 6, 0.12f, 31);
    // Diagonal brace and plank lines.
    Paint::Capsule(p.image, {8, 40}, {40, 8}, 3.5f, {150, 100, 52, 255});
    // Lines at 16 and 32 split the 48 pixels into three equal boards.
    for (float y : {16.0f, 32.0f}) Paint::Capsule(p.image, {6, y}, {42, y}, 0.6f, {150, 100, 52, 200});
    return p;
}

// The wide rectangle ends at y = 60, level with the lowest puff, which gives the cloud a flat
// base.
Picture Cloud() {
    Picture p{Image(128, 64), 32};
    const Color32 white{255, 255, 255, 235};
    Paint::Circle(p.image, {36, 40}, 20, white);
    Paint::Circle(p.image, {64, 30}, 26, white);
    Paint::Circle(p.image, {94, 40}, 19, white);
    Paint::RoundedRect(p.image, {20, 40, 92, 20}, 10, white);
    return p;
}

// Two discs mirrored about x = 32 make the lobes, and the four-cornered shape fills the gap
// between them and runs down to the tip at y = 56. The rim comes last so that it follows the
// joined shape. Full and empty hearts share this outline and differ only in colour.
Picture Heart(Color32 fill, Color32 shine, Color32 rim) {
    Picture p{Image(64, 64), 64};
    Paint::Circle(p.image, {21, 24}, 14, fill);
    Paint::Circle(p.image, {43, 24}, 14, fill);
    Paint::Polygon(p.image, {{8.5f, 29}, {32, 56}, {55.5f, 29}, {32, 22}}, fill);
    Paint::Circle(p.image, {18, 20}, 4, shine);
    Paint::Outline(p.image, rim, 2);
    return p;
}

// A round button face with a light rim; the icon goes on top.
Image ButtonFace() {
    Image image(96, 96);
    Paint::Circle(image, {48, 48}, 46, {20, 24, 34, 150});
    Paint::Circle(image, {48, 48}, 40, {255, 255, 255, 40});
    return image;
}

Picture Fist() {
    Image image = ButtonFace();
    const Color32 skin{250, 226, 196, 255};
    Paint::RoundedRect(image, {28, 34, 40, 30}, 9, skin);
    // Four knuckles 10 pixels apart; each reaches y = 30, 4 pixels above the palm, which makes the
    // bumpy top edge.
    for (float x : {34.0f, 44.0f, 54.0f, 64.0f}) Paint::Circle(image, {x, 36}, 6, skin);
    Paint::Capsule(image, {30, 50}, {22, 40}, 6, skin);
    Paint::Outline(image, {90, 60, 40, 255}, 2);
    return Picture{std::move(image), 96};
}

Picture JumpArrow() {
    Image image = ButtonFace();
    const Color32 white{245, 245, 250, 255};
    // The corners mirror about x = 48, the middle of the button, and the outline turns inward
    // where the head meets the shaft.
    Paint::Polygon(image, {{48, 18}, {74, 48}, {58, 48}, {58, 76}, {38, 76}, {38, 48}, {22, 48}}, white);
    return Picture{std::move(image), 96};
}

Picture CameraIcon() {
    Image image = ButtonFace();
    const Color32 white{245, 245, 250, 255};
    Paint::RoundedRect(image, {22, 34, 52, 34}, 6, white);
    Paint::RoundedRect(image, {38, 26, 20, 10}, 3, white);
    // A dark disc with a smaller white one on it reads as a lens ring 5 pixels wide.
    Paint::Circle(image, {48, 51}, 11, {40, 44, 56, 255});
    Paint::Circle(image, {48, 51}, 6, white);
    return Picture{std::move(image), 96};
}

Picture Coin() {
    Picture p{Image(64, 64), 64};
    Paint::Circle(p.image, {32, 32}, 30, {214, 160, 30, 255});
    Paint::Circle(p.image, {32, 32}, 23, {250, 204, 64, 255});
    Paint::RoundedRect(p.image, {28, 18, 8, 28}, 3, {214, 160, 30, 255});
    return p;
}

Picture Knob() {
    Picture p{Image(96, 96), 96};
    Paint::Circle(p.image, {48, 48}, 46, {255, 255, 255, 210});
    Paint::Circle(p.image, {48, 48}, 38, {235, 235, 240, 255});
    return p;
}

// Twice the knob's size in pixels and mostly transparent, so the scene shows through it.
Picture Pad() {
    Picture p{Image(192, 192), 192};
    Paint::Circle(p.image, {96, 96}, 94, {255, 255, 255, 90});
    Paint::Circle(p.image, {96, 96}, 86, {255, 255, 255, 45});
    return p;
}

}  // namespace

// The names are the keys other code asks for, as the flat ground does with the three "Tile/"
// names, so a renamed picture has to be renamed there too.
void RegisterGamePictures() {
    PictureCatalog::Register("Tile/Grass", Grass);
    PictureCatalog::Register("Tile/Dirt", [] { return Tile({121, 85, 58, 255}, 13, 0.28f); });
    PictureCatalog::Register("Tile/Stone", Stone);
    PictureCatalog::Register("Box", Crate);
    PictureCatalog::Register("Cloud", Cloud);
    PictureCatalog::Register("Icon/Heart", [] {
        return Heart({226, 54, 64, 255}, {255, 160, 160, 220}, {120, 20, 30, 255});
    });
    PictureCatalog::Register("Icon/HeartEmpty", [] {
        return Heart({70, 70, 80, 200}, {110, 110, 120, 160}, {30, 30, 36, 255});
    });
    PictureCatalog::Register("Icon/Fist", Fist);
    PictureCatalog::Register("Icon/Jump", JumpArrow);
    PictureCatalog::Register("Icon/Camera", CameraIcon);
    PictureCatalog::Register("Icon/Coin", Coin);
    PictureCatalog::Register("Icon/Knob", Knob);
    PictureCatalog::Register("Icon/Pad", Pad);
    RegisterItemPictures();
    RegisterMenuPictures();
}

}  // namespace rb
