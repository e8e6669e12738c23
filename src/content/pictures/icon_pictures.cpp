#include "content/pictures/icon_pictures.h"

#include <initializer_list>

#include "engine/core/math.h"
#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"

namespace rb {
namespace {

constexpr int kIconPixels = 96;
const Color32 kWhite{245, 245, 250, 255};

Picture Blank() {
    return Picture{Image(kIconPixels, kIconPixels), kIconPixels};
}

// A round coloured badge filling the icon; the symbol goes on top.
Picture Badge(Color32 color) {
    Picture p = Blank();
    Paint::Circle(p.image, {48, 48}, 44, color);
    return p;
}

// A disc filling the icon with a smaller one of another colour on it.
Picture TwoDiscs(Color32 outer, float innerRadius, Color32 inner) {
    Picture p = Blank();
    Paint::Circle(p.image, {48, 48}, 46, outer);
    Paint::Circle(p.image, {48, 48}, innerRadius, inner);
    return p;
}

// A round button face with a light rim, for the fight buttons.
Picture ButtonFace() {
    return TwoDiscs({20, 24, 34, 150}, 40, {255, 255, 255, 40});
}

// An arrow pointing up the icon's middle, its head's base across y = 48.
void UpArrow(Image& image, float tip, float headHalf, float shaftHalf, float bottom) {
    Paint::Polygon(image,
                   {{48, tip},
                    {48 + headHalf, 48},
                    {48 + shaftHalf, 48},
                    {48 + shaftHalf, bottom},
                    {48 - shaftHalf, bottom},
                    {48 - shaftHalf, 48},
                    {48 - headHalf, 48}},
                   kWhite);
}

Picture Heart(Color32 fill, Color32 shine, Color32 rim) {
    Picture p{Image(64, 64), 64};
    Paint::Circle(p.image, {21, 24}, 14, fill);
    Paint::Circle(p.image, {43, 24}, 14, fill);
    Paint::Polygon(p.image, {{8.5f, 29}, {32, 56}, {55.5f, 29}, {32, 22}}, fill);
    Paint::Circle(p.image, {18, 20}, 4, shine);
    Paint::Outline(p.image, rim, 2);
    return p;
}

Picture FullHeart() {
    return Heart({226, 54, 64, 255}, {255, 160, 160, 220}, {120, 20, 30, 255});
}

Picture EmptyHeart() {
    return Heart({70, 70, 80, 200}, {110, 110, 120, 160}, {30, 30, 36, 255});
}

Picture Fist() {
    Picture p = ButtonFace();
    const Color32 skin{250, 226, 196, 255};
    Paint::RoundedRect(p.image, {28, 34, 40, 30}, 9, skin);
    for (float x : {34.0f, 44.0f, 54.0f, 64.0f}) Paint::Circle(p.image, {x, 36}, 6, skin);
    Paint::Capsule(p.image, {30, 50}, {22, 40}, 6, skin);
    Paint::Outline(p.image, {90, 60, 40, 255}, 2);
    return p;
}

Picture JumpArrow() {
    Picture p = ButtonFace();
    UpArrow(p.image, 18, 26, 10, 76);
    return p;
}

Picture CameraIcon() {
    Picture p = ButtonFace();
    Paint::RoundedRect(p.image, {22, 34, 52, 34}, 6, kWhite);
    Paint::RoundedRect(p.image, {38, 26, 20, 10}, 3, kWhite);
    Paint::Circle(p.image, {48, 51}, 11, {40, 44, 56, 255});
    Paint::Circle(p.image, {48, 51}, 6, kWhite);
    return p;
}

Picture Coin() {
    Picture p{Image(64, 64), 64};
    Paint::Circle(p.image, {32, 32}, 30, {214, 160, 30, 255});
    Paint::Circle(p.image, {32, 32}, 23, {250, 204, 64, 255});
    Paint::RoundedRect(p.image, {28, 18, 8, 28}, 3, {214, 160, 30, 255});
    return p;
}

Picture Knob() {
    return TwoDiscs({255, 255, 255, 210}, 38, {235, 235, 240, 255});
}

Picture Pad() {
    Picture p{Image(192, 192), 192};
    Paint::Circle(p.image, {96, 96}, 94, {255, 255, 255, 90});
    Paint::Circle(p.image, {96, 96}, 86, {255, 255, 255, 45});
    return p;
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
    for (int i = 0; i < 8; ++i) {
        const Vec2 out = Vec2{48, 48} + Vec2::FromAngle(static_cast<float>(i) * 45.0f) * 34;
        Paint::Capsule(p.image, {48, 48}, out, 8, kWhite);
    }
    Paint::Circle(p.image, {48, 48}, 26, kWhite);
    Paint::Circle(p.image, {48, 48}, 11, {40, 44, 56, 255});
    return p;
}

Picture Upgrade() {
    Picture p = Badge({56, 160, 72, 255});
    UpArrow(p.image, 16, 28, 12, 78);
    return p;
}

Picture Close() {
    Picture p = Badge({200, 60, 60, 255});
    Paint::Capsule(p.image, {30, 30}, {66, 66}, 7, kWhite);
    Paint::Capsule(p.image, {66, 30}, {30, 66}, 7, kWhite);
    return p;
}

Picture Info() {
    Picture p = Badge({50, 110, 200, 255});
    Paint::Circle(p.image, {48, 26}, 8, kWhite);
    Paint::RoundedRect(p.image, {40, 40, 16, 36}, 5, kWhite);
    return p;
}

Picture Play() {
    Picture p = Blank();
    Paint::Polygon(p.image, {{28, 18}, {80, 48}, {28, 78}}, kWhite);
    return p;
}

void RegisterAll(std::initializer_list<PictureCatalog::Entry> icons) {
    for (const PictureCatalog::Entry& icon : icons) PictureCatalog::Register(icon.name, icon.paint);
}

}  // namespace

void RegisterLevelIcons() {
    RegisterAll({{"Icon/Heart", FullHeart},
                 {"Icon/HeartEmpty", EmptyHeart},
                 {"Icon/Fist", Fist},
                 {"Icon/Jump", JumpArrow},
                 {"Icon/Camera", CameraIcon},
                 {"Icon/Coin", Coin},
                 {"Icon/Knob", Knob},
                 {"Icon/Pad", Pad}});
}

void RegisterMenuIcons() {
    RegisterAll({{"Icon/Card", Card},
                 {"Icon/Chest", Chest},
                 {"Icon/Lock", Lock},
                 {"Icon/Gear", Gear},
                 {"Icon/Upgrade", Upgrade},
                 {"Icon/Close", Close},
                 {"Icon/Info", Info},
                 {"Icon/Play", Play}});
}

}  // namespace rb
