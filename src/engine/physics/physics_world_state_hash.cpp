#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {
namespace {

class Fnv1a {
public:
    // Bytes go in least significant first, so the hash is the same on any byte order.
    void Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) {
            hash_ ^= (bits >> shift) & 0xFFu;
            hash_ *= 0x100000001B3u;
        }
    }
    uint64_t hash() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325u;
};

}  // namespace

uint64_t PhysicsWorld::StateHash() const {
    std::vector<const Rigidbody2D*> ordered(bodies_.begin(), bodies_.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->joinedAs_ < b->joinedAs_; });
    Fnv1a fnv;
    for (const Rigidbody2D* rb : ordered) {
        const b2Body* body = rb->body_;
        if (!body) continue;  // never made: its pose was unusable, so it takes no part
        const b2Vec2& position = body->GetPosition();
        const b2Vec2& velocity = body->GetLinearVelocity();
        for (float value :
             {position.x, position.y, body->GetAngle(), velocity.x, velocity.y, body->GetAngularVelocity()})
            fnv.Add(value);
    }
    return fnv.hash();
}

uint64_t PhysicsWorld::StateHash(const Scene& scene) {
    if (const PhysicsWorld* world = Find(scene)) return world->StateHash();
    return Fnv1a().hash();
}

}  // namespace rb
