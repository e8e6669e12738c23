#pragma once
// The catalogue's icons, painted from each entry's look at start-up (register before the atlas is
// made).
#include <vector>

#include "content/weapons/weapon_def.h"
#include "engine/render/picture_catalog.h"

namespace rb {

// The parts fitted into a square picture of `pixels`, centred, the same shapes the object shows.
Picture PaintLook(const std::vector<LookPart>& look, int pixels);
void RegisterItemPictures();

}  // namespace rb
