#pragma once
// A loose debris block thrown out of the terrain: it shows the broken tile's picture, bursts a
// little dust when it appears, and removes itself once it is far from the player's fighter.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class ParticleSystem;
class Player;
class Rigidbody2D;
class SpriteRenderer;

class Block : public Component {
public:
    int distanceToDestroy = 88;
    ParticleSystem* effect = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    Rigidbody2D* body = nullptr;
    Ref<Player> player;
    float Distance = 0;

    // Turns the dust so that it flies along `dirEffect` and plays it.
    void Init(Player* fighter, Vec2 dirEffect);
    // A block that has lain still for a while becomes fixed, so that a pile touching a fighter,
    // whose muscles keep everything they touch awake, stops costing the solver; a break nearby
    // frees it again.
    bool settled() const { return settled_; }
    void Wake();

    void Update() override;

private:
    void WatchRest();

    float restSeconds_ = 0;
    bool settled_ = false;
};

}  // namespace rb
