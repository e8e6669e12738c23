/*
 * Paints a fighter from the current positions of its skeleton's bones. The rig gives each bone's
 * name, length, width and paint, the skeleton says where it is, and the frame converts both to
 * pixels. Later shapes cover earlier ones, so drawing order does the layering: far limbs before
 * near ones, and each outline before its fill. The gun is a separate call, and made after the
 * figure it lies on top.
 */
#include "app/stick_figure_painter.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/picture_painter.h"

namespace rb {

namespace {

constexpr float kOutlinePixels = 1.5f;
constexpr float kFarSideShade = 0.72f;

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// A paint name other than shirt or pants gets the skin colour.
Color PaintOf(const FighterLookDef& look, const std::string& paint) {
    if (paint == "shirt") return look.shirt;
    if (paint == "pants") return look.pants;
    return look.skin;
}

}  // namespace

void PaintStickFigure(Image& image, const PictureFrame& frame, const FighterRig& rig,
                      const FighterSkeleton& skeleton, const FighterLookDef& look) {
    const Color32 outline = Color32::From(look.outline);
    // The far side first, behind the body.
    std::vector<const FighterBoneDef*> order;
    // Bones whose name starts with "Left" are the far side. Two passes put them first while
    // keeping the rig's own order within each group. The pointers stay valid because the rig is
    // not changed here.
    for (bool far : {true, false})
        for (const FighterBoneDef& def : rig.bones)
            if ((def.name.rfind("Left", 0) == 0) == far) order.push_back(&def);
    for (const FighterBoneDef* defPointer : order) {
        const FighterBoneDef& def = *defPointer;
        const Transform* bone = skeleton.Bone(def.name);
        // The rig may define a bone this skeleton lacks; it is left out and the others are still
        // drawn.
        if (!bone) continue;
        Vec2 from = frame.ToPixel(bone->position());
        Vec2 to = frame.ToPixel(bone->TransformPoint({def.length, 0}));
        // Width is a full thickness in world units: 0.2 at 100 pixels per unit gives a radius of
        // 10 pixels.
        float radius = def.width * 0.5f * frame.pixelsPerUnit;
        bool farSide = def.name.rfind("Left", 0) == 0;
        Color fill = PaintOf(look, def.paint);
        if (farSide) fill = Shade(fill, kFarSideShade);
        if (def.name == "Head") {
            Vec2 centre = (from + to) * 0.5f;
            Paint::Circle(image, centre, radius + kOutlinePixels, outline);
            Paint::Circle(image, centre, radius, Color32::From(fill));
            // The eye looks the way the skeleton faces.
            float facing = skeleton.animator && skeleton.animator->mirrored() ? -1.0f : 1.0f;
            // Picture y grows downwards, so the minus raises the eye. With a radius of 20 and no
            // mirroring it sits 9 pixels right of the centre and 3 above.
            Vec2 eye = centre + Vec2{facing * radius * 0.45f, -radius * 0.15f};
            Paint::Circle(image, eye, radius * 0.16f, Color32::From(look.eyes));
            if (look.torn)
                Paint::Capsule(image, centre + Vec2{-radius * 0.6f, radius * 0.3f},
                               centre + Vec2{-radius * 0.1f, radius * 0.6f}, radius * 0.08f, outline);
            continue;
        }
        // Drawn wider than the fill, so that a rim of kOutlinePixels is left showing around it.
        Paint::Capsule(image, from, to, radius + kOutlinePixels, outline);
        Paint::Capsule(image, from, to, radius, Color32::From(fill));
        // Torn clothes: a ragged dark notch across the limb.
        if (look.torn && def.paint != "skin") {
            // The notch lies 60% of the way along the limb and runs from near one edge to just
            // past the middle, so it reads as a tear and not a band.
            Vec2 mid = Vec2::Lerp(from, to, 0.6f);
            Vec2 across = (to - from).Normalized().Rotated(90) * radius;
            Paint::Capsule(image, mid - across * 0.9f, mid + across * 0.2f, radius * 0.18f, outline);
        }
    }
}

void PaintHeldGun(Image& image, const PictureFrame& frame, const FighterSkeleton& skeleton) {
    if (!skeleton.rightWeapon) return;
    constexpr float kBarrelLength = 0.34f, kBarrelWidth = 0.07f;
    const Color32 gun{48, 52, 60, 255};
    Vec2 grip = frame.ToPixel(skeleton.rightWeapon->position());
    Vec2 muzzle = frame.ToPixel(skeleton.rightWeapon->TransformPoint({kBarrelLength, 0}));
    // The capsule takes a radius, hence half the width: 3.5 pixels at 100 pixels per unit.
    Paint::Capsule(image, grip, muzzle, kBarrelWidth * 0.5f * frame.pixelsPerUnit, gun);
}

}  // namespace rb
