/*
 * Paints five white pictures whose shape lies in the alpha channel, and registers the function
 * that paints each one under its catalog name. The shapes come from fixed formulas without random
 * numbers of their own.
 */
#include "engine/render/builtin_pictures.h"

#include <cmath>

#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"

namespace rb {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

Picture Disc() {
    Picture p{Image(128, 128), 128};
    Paint::Circle(p.image, {64, 64}, 63, kWhite);
    return p;
}

Picture SoftDot() {
    Picture p{Image(32, 32), 32};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measures from the pixel's centre, hence the 0.5; d is 0 in the middle and 1 at 16
            // pixels. Squaring the falloff softens the rim: halfway out, a is 0.5 and the alpha
            // 63.
            const float d = Vec2::Distance({x + 0.5f, y + 0.5f}, {16, 16}) / 16.0f;
            const float a = Mathf::Clamp01(1 - d);
            p.image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(a * a * 255)});
        }
    return p;
}

Picture Splash() {
    Picture p{Image(96, 96), 96};
    Paint::Circle(p.image, {48, 48}, 24, kWhite);
    for (int i = 0; i < 9; ++i) {
        // Nine rays 40 degrees apart fill the circle, and the remainders vary them in a repeatable
        // way. For i = 4 the angle is 160 + 11 = 171, the reach 26 + 3 * 4 = 38, and the droplet's
        // radius 3.
        const float angle = static_cast<float>(i) * 40.0f + static_cast<float>(i % 3) * 11.0f;
        const Vec2 dir = Vec2::FromAngle(angle);
        const float reach = 26.0f + static_cast<float>((i * 7) % 5) * 4.0f;
        Paint::Capsule(p.image, Vec2{48, 48} + dir * 14, Vec2{48, 48} + dir * reach, 5.0f - (i % 3), kWhite);
        Paint::Circle(p.image, Vec2{48, 48} + dir * (reach + 8), 3.0f + (i % 2) * 2, kWhite);
    }
    return p;
}

Picture Decal() {
    Picture p{Image(64, 64), 64};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Vec2 q{x + 0.5f - 32, y + 0.5f - 32};
            // The sine runs through five waves around the centre, so the outline swells and
            // shrinks between about 23 and 33 pixels.
            const float wobble = 1 + 0.18f * std::sin(std::atan2(q.y, q.x) * 5);
            const float d = q.Magnitude() / (28 * wobble);
            // The factor 2.5 holds full strength up to d = 0.6 and confines the fade to the rest.
            const float a = Mathf::Clamp01((1 - d) * 2.5f);
            p.image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 200)});
        }
    Paint::Noise(p.image, 8, 0.25f, 7);
    return p;
}

Picture Ring() {
    Picture p{Image(64, 64), 64};
    Paint::Circle(p.image, {32, 32}, 31, kWhite);
    Image hole(64, 64);
    Paint::Circle(hole, {32, 32}, 25, kWhite);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 c = p.image.At(x, y);
            // Cuts the hole by scaling alpha: 255 in the mask clears the pixel, 0 leaves it as it
            // was, and values between keep a proportional share.
            c.a = static_cast<uint8_t>(c.a * (255 - hole.At(x, y).a) / 255);
            p.image.Set(x, y, c);
        }
    return p;
}

}  // namespace

void RegisterBuiltinPictures() {
    PictureCatalog::Register("Circle", Disc);
    PictureCatalog::Register("SoftDot", SoftDot);
    PictureCatalog::Register("Splash", Splash);
    PictureCatalog::Register("Decal", Decal);
    PictureCatalog::Register("Ring", Ring);
}

}  // namespace rb
