#pragma once
// One square piece of the generated terrain: a tile map with cell size 1 whose origin is the
// chunk's lower-left cell.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Tilemap;

class Chunck : public Component {
public:
    Tilemap* tilemap() const { return tilemap_; }
    // Planar distance from the chunk's lower-left corner to `playerPos`, truncated.
    int Distance(Vec2 playerPos) const;

    void Awake() override;

private:
    Tilemap* tilemap_ = nullptr;
};

}  // namespace rb
