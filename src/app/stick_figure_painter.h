#pragma once
// Draws the pose of a fighter's animated skeleton into a picture: limbs as outlined capsules in
// the look's colours, the far side darker, the head with an eye on the side it faces.
#include "content/fighter/fighter_rig.h"
#include "content/fighter/fighter_rig_builder.h"
#include "engine/render/image.h"

namespace rb {

struct PictureFrame {
    Vec2 origin;                // pixel where the world point (0, 0) lands
    float pixelsPerUnit = 100;  // y grows upwards in the world, downwards in the picture
    Vec2 ToPixel(Vec2 world) const {
        return {origin.x + world.x * pixelsPerUnit, origin.y - world.y * pixelsPerUnit};
    }
};

void PaintStickFigure(Image& image, const PictureFrame& frame, const FighterRig& rig,
                      const FighterSkeleton& skeleton, const FighterLookDef& look);
// A pistol in the right weapon holder, along the holder's axis: shows where a held gun aims.
void PaintHeldGun(Image& image, const PictureFrame& frame, const FighterSkeleton& skeleton);

}  // namespace rb
