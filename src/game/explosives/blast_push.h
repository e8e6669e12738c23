#pragma once
// The push law that charges and the push tool share: a fixed impulse straight away from the centre.
#include "engine/core/math.h"

namespace rb {

class Collider2D;
class Rigidbody2D;

namespace BlastPush {
// Unit vector from the centre to the point; zero when they (almost) coincide.
inline Vec2 Direction(Vec2 center, Vec2 point) {
    Vec2 d = point - center;
    return d.Magnitude() <= 1e-5f ? Vec2{} : d.Normalized();
}
// Impulse of `power` on the body, away from the centre towards the collider's object.
void Push(Collider2D& collider, Rigidbody2D& body, Vec2 center, float power);
// True when a line from the centre first meets this body.
bool InLineOfSight(Vec2 center, Rigidbody2D* body);
}  // namespace BlastPush

}  // namespace rb
