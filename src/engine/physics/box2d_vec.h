#pragma once
// The one conversion between our vectors and Box2D's, for the physics files that talk to Box2D.
#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace rb {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace rb
