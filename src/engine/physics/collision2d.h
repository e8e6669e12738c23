#pragma once
// What a component learns about a contact, seen from its own side. Transient: copy what must
// outlive the call.
#include <array>

#include "engine/core/math.h"

namespace rb {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    // Points from the other collider into this one: standing on the ground gives (0, 1).
    Vec2 normal;
    // Negative while the shapes overlap.
    float separation = 0;
    // Velocity of the other body relative to this one at the point, before the solver ran.
    Vec2 relativeVelocity;
};

struct Collision2D {
    static constexpr int kMaxContacts = 2;

    // The other side.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // This side.
    Collider2D* thisCollider = nullptr;
    Rigidbody2D* thisRigidbody = nullptr;

    // Velocity of the other body relative to this one at the first contact, before the solver ran.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    // Zero on exit records.
    int contactCount = 0;

    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace rb
