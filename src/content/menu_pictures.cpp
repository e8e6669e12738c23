/*
 * Paints the menu's icons in code and hands the painting functions to the picture catalogue by
 * name. Each painter starts from the same blank square, lays shapes on it from back to front,
 * since later shapes cover earlier ones, and returns the picture by value. Positions are pixels,
 * with y growing downwards.
 */
#include "content/menu_pictures.h"

#include "engine/core/math.h"
#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"

namespace rb {
namespace {

// The shapes below are placed with fixed numbers for a 96 pixel square, so changing this alone
// resizes the image but does not scale the drawings.
constexpr int kIconPixels = 96;
const Color32 kWhite{245, 245, 250, 255};

Picture Blank() {
    return Picture{Image(kIconPixels, kIconPixels), kIconPixels};
}

Picture Card() {
    Picture p = Blank();
    Paint::RoundedRect(p.image, {20, 8, 56, 80}, 8, {30, 60, 130, 255});
    Paint::RoundedRect(p.image, {25, 13, 46, 70}, 5, {60, 120, 220, 255});
    Paint::Polygon(
        p.image,
        {{48, 28}, {53, 42}, {67, 43}, {56, 52}, {60, 66}, {48, 58}, {36, 66}, {40, 52}, {29, 43}, {43, 42}},
        {255, 214, 70, 255});
    return p;
}

Picture Chest() {
    Picture p = Blank();
    const Color32 wood{150, 92, 44, 255}, dark{96, 56, 26, 255}, gold{244, 196, 60, 255};
    // Each wood shape is inset by 4 from the dark one before it, which leaves a dark rim. The gold
    // comes after, so that it lies on top.
    Paint::RoundedRect(p.image, {10, 18, 76, 30}, 12, dark);
    Paint::RoundedRect(p.image, {14, 22, 68, 24}, 10, wood);
    Paint::RoundedRect(p.image, {10, 46, 76, 40}, 4, dark);
    Paint::RoundedRect(p.image, {14, 50, 68, 32}, 3, wood);
    for (float x : {24.0f, 64.0f}) Paint::RoundedRect(p.image, {x, 18, 8, 68}, 2, gold);
    Paint::RoundedRect(p.image, {40, 40, 16, 20}, 3, gold);
    Paint::Circle(p.image, {48, 50}, 3, dark);
    return p;
}

Picture Lock() {
    Picture p = Blank();
    // The shackle as an arch of short strokes.
    Vec2 last{32, 44};
    // Angles from 180 to 360 in steps of 30 run over a circle of radius 16 about (48, 34). The
    // first stroke is the left leg, from (32, 44) up to (32, 34).
    for (int step = 0; step <= 6; ++step) {
        const Vec2 next = Vec2{48, 34} + Vec2::FromAngle(180.0f + static_cast<float>(step) * 30.0f) * 16;
        Paint::Capsule(p.image, last, next, 5, kWhite);
        last = next;
    }
    Paint::Capsule(p.image, last, {64, 44}, 5, kWhite);
    Paint::RoundedRect(p.image, {22, 40, 52, 44}, 8, kWhite);
    Paint::RoundedRect(p.image, {44, 52, 8, 18}, 3, {60, 64, 76, 255});
    return p;
}

Picture Gear() {
    Picture p = Blank();
    // Spokes every 45 degrees reach 34 from the centre. The disc of 26 covers their inner part and
    // leaves the ends as teeth; the dark hole must be painted last.
    for (int i = 0; i < 8; ++i) {
        const Vec2 out = Vec2{48, 48} + Vec2::FromAngle(static_cast<float>(i) * 45.0f) * 34;
        Paint::Capsule(p.image, {48, 48}, out, 8, kWhite);
    }
    Paint::Circle(p.image, {48, 48}, 26, kWhite);
    Paint::Circle(p.image, {48, 48}, 11, {40, 44, 56, 255});
    return p;
}

Picture Upgrade() {
    Picture p = Blank();
    Paint::Circle(p.image, {48, 48}, 44, {56, 160, 72, 255});
    Paint::Polygon(p.image, {{48, 16}, {76, 48}, {60, 48}, {60, 78}, {36, 78}, {36, 48}, {20, 48}}, kWhite);
    return p;
}

Picture Close() {
    Picture p = Blank();
    Paint::Circle(p.image, {48, 48}, 44, {200, 60, 60, 255});
    Paint::Capsule(p.image, {30, 30}, {66, 66}, 7, kWhite);
    Paint::Capsule(p.image, {66, 30}, {30, 66}, 7, kWhite);
    return p;
}

Picture Info() {
    Picture p = Blank();
    Paint::Circle(p.image, {48, 48}, 44, {50, 110, 200, 255});
    Paint::Circle(p.image, {48, 26}, 8, kWhite);
    Paint::RoundedRect(p.image, {40, 40, 16, 36}, 5, kWhite);
    return p;
}

Picture Play() {
    Picture p = Blank();
    Paint::Polygon(p.image, {{28, 18}, {80, 48}, {28, 78}}, kWhite);
    return p;
}

}  // namespace

void RegisterMenuPictures() {
    PictureCatalog::Register("Icon/Card", Card);
    PictureCatalog::Register("Icon/Chest", Chest);
    PictureCatalog::Register("Icon/Lock", Lock);
    PictureCatalog::Register("Icon/Gear", Gear);
    PictureCatalog::Register("Icon/Upgrade", Upgrade);
    PictureCatalog::Register("Icon/Close", Close);
    PictureCatalog::Register("Icon/Info", Info);
    PictureCatalog::Register("Icon/Play", Play);
}

}  // namespace rb
