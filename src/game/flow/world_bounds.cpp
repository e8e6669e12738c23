#include "game/flow/world_bounds.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/fighters/weapon.h"

namespace rb {

namespace {
// Farther from the hip than any part of a whole fighter reaches.
constexpr float kFighterReach = 3;
}  // namespace

void WorldBounds::FixedUpdate() {
    const PhysicsWorld* world = PhysicsWorld::Find(scene());
    if (!world) return;
    // The physics world's own list rather than a search of every object: a terrain level holds
    // thousands of objects without bodies. Removal is deferred, so the list holds still meanwhile.
    const std::vector<Rigidbody2D*>& bodies = world->bodies();
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody2D* body = bodies[i];
        const GameObject* object = body->gameObject();
        if (object->IsDestroying() || !object->activeInHierarchy() || bounds.Contains(body->position()))
            continue;
        Player* fighter = body->GetComponentInParent<Player>();
        if (fighter && fighter->GetComponent<PlayerBehaviour>())
            BringBack(*fighter);
        else
            Remove(fighter ? *fighter->gameObject() : *body->gameObject(), body->position());
    }
}

void WorldBounds::BringBack(Player& fighter) {
    // Bodies are read rather than Transforms, which catch up only after the next step.
    const auto* hipBody = fighter.Hip()->gameObject()->GetComponent<Rigidbody2D>();
    const Vec2 hip = hipBody ? hipBody->position() : fighter.Hip()->position();
    for (Rigidbody2D* part : fighter.GetComponentsInChildren<Rigidbody2D>()) {
        // A part torn off and flung away comes back with the rest, not as far from it as it was.
        Vec2 fromHip = part->position() - hip;
        if (fromHip.Magnitude() > kFighterReach) fromHip = {0, 0};
        part->SetPosition(respawn + fromHip);
        part->SetVelocity({0, 0});
        part->SetAngularVelocity(0);
    }
    ++broughtBack_;
    Log::Info("The user's fighter left the world; brought back to ({0}, {1})", respawn.x, respawn.y);
}

void WorldBounds::Remove(GameObject& object, Vec2 at) {
    if (object.IsDestroying()) return;
    Log::Info("'{0}' left the world at ({1:.0f}, {2:.0f}); removed", object.name(), at.x, at.y);
    weaponsRemoved_ += object.GetComponentInParent<Weapon>() != nullptr;
    object.scene().Destroy(&object);
    ++removed_;
}

}  // namespace rb
