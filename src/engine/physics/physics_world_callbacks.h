/*
 * Routes Box2D's callbacks for one world into PhysicsWorld, finding the collider behind a fixture
 * through the pointer kept in the fixture's user data. Contact callbacks first note both bodies as
 * awake, then hand the fixtures over for pair counting. The filter decides beforehand whether a
 * contact may exist at all, and the destruction callbacks let owners drop pointers that Box2D is
 * about to free.
 */
#pragma once
// Box2D's listeners for one world. They only record; PhysicsWorld acts after the step.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace rb {

inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

class PhysicsWorld::Callbacks : public b2ContactListener,
                                public b2ContactFilter,
                                public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld& world) : world_(world) {}

    // Box2D wakes both bodies whenever a contact starts or stops touching.
    void BeginContact(b2Contact* contact) override {
        NoteBodies(*contact);
        world_.ContactBegan(contact->GetFixtureA(), contact->GetFixtureB(), contact);
    }
    void EndContact(b2Contact* contact) override {
        NoteBodies(*contact);
        world_.ContactEnded(contact->GetFixtureA(), contact->GetFixtureB());
    }
    // Sensors pass through here too, so a refused pair gets no trigger calls either.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca && cb && PhysicsWorld::MayTouch(*ca, *cb);
    }
    void SayGoodbye(b2Joint* joint) override { world_.JointGone(joint); }
    void SayGoodbye(b2Fixture* fixture) override { world_.FixtureGone(fixture); }

private:
    void NoteBodies(b2Contact& contact) {
        world_.NoteAwake(contact.GetFixtureA()->GetBody());
        world_.NoteAwake(contact.GetFixtureB()->GetBody());
    }

    PhysicsWorld& world_;
};

}  // namespace rb
