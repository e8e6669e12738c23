#include "game/terrain/chunck.h"

#include "engine/core/game_object.h"
#include "engine/tilemap/tilemap.h"

namespace rb {

void Chunck::Awake() {
    tilemap_ = GetComponentInChildren<Tilemap>(true);
}

int Chunck::Distance(Vec2 playerPos) const {
    const float d = Vec2::Distance(transform().position(), playerPos);
    // Far beyond any view distance; also keeps NaN and huge values inside the int range.
    constexpr float kFar = 1e9f;
    return d < kFar ? static_cast<int>(d) : static_cast<int>(kFar);
}

}  // namespace rb
