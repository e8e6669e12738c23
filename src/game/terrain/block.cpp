#include "game/terrain/block.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/trig.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "game/fighters/player.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {
constexpr int kDustParticles = 4;
constexpr float kRestSpeed = 0.15f;       // units per second
constexpr float kRestSpin = 10;           // degrees per second
constexpr float kSecondsToSettle = 1.0f;  // still this long, a block settles
}  // namespace

void Block::Wake() {
    restSeconds_ = 0;
    if (!settled_) return;
    settled_ = false;
    if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void Block::WatchRest() {
    if (settled_ || !body) return;
    const bool still =
        body->velocity().Magnitude() < kRestSpeed && std::fabs(body->angularVelocity()) < kRestSpin;
    restSeconds_ = still ? restSeconds_ + Time::deltaTime : 0;
    if (restSeconds_ < kSecondsToSettle) return;
    settled_ = true;
    body->SetBodyType(RigidbodyType2D::Static);
}

void Block::Init(Player* fighter, Vec2 dirEffect) {
    player = fighter;
    if (!effect) return;
    // The burst's up direction is dirEffect; without one it stays as the template has it.
    if (dirEffect.SqrMagnitude() > 0)
        effect->direction = Trig::Atan2(dirEffect.y, dirEffect.x) * Mathf::Rad2Deg;
    effect->Emit(kDustParticles);
}

// Without a fighter to measure from, the block stays until it is shed.
void Block::Update() {
    WatchRest();
    if (!player || !player->Hip()) return;
    Distance = Vec2::Distance(player->Hip()->position(), transform().position());
    if (Distance <= static_cast<float>(distanceToDestroy)) return;
    if (WorldDestructor::Instance)
        WorldDestructor::Instance->Release(this);
    else
        scene().Destroy(gameObject());
}

}  // namespace rb
