// One 0.02 s frame (one physics step) of 16 fighters with 200 bullets in flight above them.
// Bullets200 runs everything: fighters, the rifles they hold, pooled bullets with their per-frame
// clock and contact handling, fired through the rifles so that 200 fly (a bullet that met
// something or left the world is fired again the next frame). Bullets200PhysicsOnly steps the
// same fighters' bodies and 200 bare bodies of the bullet's size and speed, no gameplay components:
// one that is about to leave the world starts again where it started, so 200 fly there too.
// `physics_us` is the physics world's step (Box2D and our sweep and contact layer); `ours_us` is the
// frame less that, the game's own cost per step; `bullets` the bullets in flight after a frame, on
// average (goal: at least 190).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/catalogue/items_catalogue.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"
#include "fighter_row.h"
#include "game/fighters/long_range.h"
#include "game/fighters/player.h"
#include "game/flow/world_bounds.h"
#include "timed_scene.h"

namespace rb {
namespace {

constexpr int kGunners = 8;
constexpr int kBullets = 200;
constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 100;
// Steep enough to clear every fighter, so the bullets stay in flight.
const Vec2 kAim = Vec2{0.2f, 1.0f}.Normalized();
constexpr float kBulletSpeed = 30;

// A bare bullet body and where it starts.
struct BareBullet {
    Ref<Rigidbody2D> body;
    Vec2 start;
};

// What the world's bounds keep, less a margin the bodies cannot cross in one step.
Rect InnerBounds(Scene& scene) {
    constexpr float kMargin = 1;
    const Rect outer = scene.FindObjectOfType<WorldBounds>()->bounds;
    return {outer.x + kMargin, outer.y + kMargin, outer.width - 2 * kMargin, outer.height - 2 * kMargin};
}

size_t BareBulletsIn(const std::vector<BareBullet>& bullets) {
    size_t count = 0;
    for (const BareBullet& bullet : bullets) count += static_cast<bool>(bullet.body);
    return count;
}

void StepBullets(benchmark::State& state, bool gameplay) {
    TimedScene bench(kStep);
    Scene& scene = bench.scene;
    BuildFighterRange(scene);
    const std::vector<Player*> fighters = SpawnFighterRow(scene, gameplay);
    bench.EndTimedSystems();
    std::vector<LongRange*> rifles;
    std::vector<BareBullet> bare;
    if (gameplay) {
        bench.RunFrame(false);  // the fighters start
        for (int i = 0; i < kGunners; ++i) {
            auto* rifle = scene.Instantiate(CatalogueTemplate("Rifle"), RowFeet(i * 2) + Vec2{0.3f, 0.8f}, 0)
                              ->GetComponent<LongRange>();
            fighters[static_cast<size_t>(i * 2)]->TakeWeapon(rifle);
            rifles.push_back(rifle);
        }
    } else {
        for (int i = 0; i < kBullets; ++i) {
            GameObject* bullet = scene.CreateObject("Bullet");
            bullet->SetLayer(LayerMask::kBullet);
            const Vec2 start =
                RowFeet(i % kRowFighters) + Vec2{0.3f, 2.5f + 0.6f * static_cast<float>(i / kRowFighters)};
            bullet->transform().SetPosition(start);
            auto* body = bullet->AddComponent<Rigidbody2D>();
            body->SetMass(0.05f);
            body->SetGravityScale(0);
            bullet->AddComponent<BoxCollider2D>()->SetSize({0.05f, 0.18f});
            body->SetVelocity(kAim * kBulletSpeed);
            bare.push_back({body, start});
        }
    }
    const std::string bulletName = gameplay ? rifles.front()->projectileTemplate.name : "";
    ObjectPools& pools = ObjectPools::Of(scene);
    const WorldBounds& bounds = *scene.FindObjectOfType<WorldBounds>();
    // Taken from the pool, neither given back nor gone out of the world (the only thing it removes).
    auto inFlight = [&] {
        return pools.MadeCount(bulletName) - pools.FreeCount(bulletName) - bounds.removed();
    };
    int shots = 0;
    // Bullets that met something or left the world are fired again, so 200 stay in flight.
    auto refill = [&] {
        for (int i = 0; i < kGunners && inFlight() < kBullets; ++i) {
            LongRange* rifle = rifles[static_cast<size_t>(shots++ % kGunners)];
            rifle->currentRate = rifle->rateOfFire + 1;
            rifle->Attack(kAim);
        }
    };
    const Rect world = InnerBounds(scene);
    auto relaunch = [&] {
        for (BareBullet& bullet : bare)
            if (bullet.body && !world.Contains(bullet.body->position())) {
                bullet.body->SetPosition(bullet.start);
                bullet.body->SetVelocity(kAim * kBulletSpeed);
            }
    };
    // In flight at the end of each timed frame, on average.
    int64_t flying = 0;
    int64_t frames = 0;
    bench.Measure(state, kWarmUpFrames, [&] {
        gameplay ? refill() : relaunch();
        bench.RunFrame(!gameplay);
        if (++frames > kWarmUpFrames) flying += gameplay ? inFlight() : static_cast<int>(BareBulletsIn(bare));
    });
    state.counters["bullets"] =
        static_cast<double>(flying) / static_cast<double>(std::max<int64_t>(frames - kWarmUpFrames, 1));
}

[[maybe_unused]] const bool registered =
    RegisterFrameKinds(StepBullets, {{"Bullets200", true}, {"Bullets200PhysicsOnly", false}});

}  // namespace
}  // namespace rb
