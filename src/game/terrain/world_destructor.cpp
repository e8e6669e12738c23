/*
 * Turns terrain tiles into holes and debris, then keeps that debris affordable. Noob_Collisioned,
 * fed by the body-part collision event, and Destruct both wake settled blocks nearby and run
 * BreakDisc, which clears tiles and hands their pictures to a SpawnBlock overload. From there
 * MakeBlock yields a pooled or new block while the budget has room, and otherwise lets the picture
 * fly without a body. Update works the other way: it feeds the budget, then takes the farthest
 * blocks out of the world. Both paths share `blocks` for live debris, `pool_` for inactive blocks
 * ready for reuse, and lastBreak_.
 */
#include "game/terrain/world_destructor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/terrain/block.h"
#include "game/terrain/chunck.h"
#include "game/terrain/disc.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {
constexpr float kImpactScale = 0.08f;
constexpr float kShedAfter = 0.1f;
constexpr float kNoDirection = 1e-5f;
constexpr int kConvertedPerFrame = 60;
const Vec2 kCellCentre{0.5f, 0.5f};

Vec2 DirectionOf(Vec2 v) {
    // Near-zero vectors give zero instead of a direction made of rounding noise; MakeBlock takes
    // zero to mean up.
    return v.Magnitude() <= kNoDirection ? Vec2{} : v.Normalized();
}

// The picture a tile shows through its map's renderer.
Sprite PictureOf(const Tilemap& map, const Tile& tile) {
    const auto* renderer = map.GetComponent<TilemapRenderer>();
    if (!renderer || tile.spriteId < 0 || tile.spriteId >= static_cast<int>(renderer->palette.size()))
        return {};
    return renderer->palette[static_cast<size_t>(tile.spriteId)];
}
}  // namespace

void WorldDestructor::Awake() {
    Instance = this;
    generator = GetComponent<Generator>();
}

void WorldDestructor::Start() {
    EventsHolder::onBodyPartCollicion.AddListener(
        this, [this](CollisionHandler* part, const Collision2D& coll) { Noob_Collisioned(part, coll); });
}

void WorldDestructor::OnDestroy() {
    // Another instance may have taken over in its Awake; its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

int WorldDestructor::ScaledImpactSpeed(float speed, float timeScale) {
    // Slow-motion impacts count at their full speed.
    const float scaled = (timeScale > 0 ? speed / timeScale : speed) * kImpactScale;
    constexpr float kFar = 1e6f;  // beyond every cap; keeps the truncation in range
    // A speed of 110 at time scale 0.5 counts as 220 and gives 17 (17.6 truncated). NaN fails the
    // comparison and lands on kFar as well.
    return scaled < kFar ? static_cast<int>(scaled) : static_cast<int>(kFar);
}

int WorldDestructor::ImpactRadius(int scaledSpeed, bool hostile) {
    const int cap = hostile ? kHostileImpactRadius : kMaxRadius;
    if (scaledSpeed < 1) return 1;
    return std::min(scaledSpeed, cap);
}

template <typename Spawn>
void WorldDestructor::BreakDisc(Tilemap& hit, Vec2Int center, int radius, Spawn spawn) {
    // Reset before the loop, because MakeBlock and Fly count into lastBreak_ while `spawn` runs.
    lastBreak_ = {};
    lastBreak_.radius = radius;
    const Chunck* hitChunck = hit.GetComponentInParent<Chunck>();
    const Vec2 corner = hitChunck ? hitChunck->transform().position() : Vec2{};
    const Vec2Int origin{Mathf::RoundToInt(corner.x), Mathf::RoundToInt(corner.y)};
    Disc::ForEachOffset(radius, [&](int i, int j) {
        const Vec2Int cell{center.x + i, center.y + j};
        Tilemap* owner = &hit;
        Vec2Int ownerCell = cell;
        if (hitChunck && generator) {
            const Chunck* chunck = generator->OwnerOf(origin, cell, ownerCell);
            // A chunk that was never created leaves owner null, and the cell is skipped.
            owner = chunck ? chunck->tilemap() : nullptr;
        }
        const Tile* tile = owner ? owner->GetTile(ownerCell) : nullptr;
        if (!tile) return;
        const bool neighbour = owner != &hit;
        // The cap limits debris, not damage: past 30 pieces from neighbouring chunks, their tiles
        // still vanish, just without a block or picture.
        if (!neighbour || lastBreak_.neighbourDebris < kNeighbourDebrisCap) {
            const Vec2 at = owner->CellToWorld(ownerCell);
            if (spawn(PictureOf(*owner, *tile), Vec3{at.x, at.y, 0}, i, j))
                lastBreak_.neighbourDebris += neighbour;
        }
        // Cleared last, since the picture is looked up through `tile`.
        owner->ClearTile(ownerCell);
        ++lastBreak_.cellsRemoved;
    });
}

void WorldDestructor::Noob_Collisioned(CollisionHandler* part, const Collision2D& coll) {
    if (!part || !coll.collider || coll.contactCount < 1) return;
    Tilemap* map = coll.collider->GetComponent<Tilemap>();
    if (!map) return;
    const Vec2 p = coll.GetContact(0).point;
    const int s = ScaledImpactSpeed(coll.relativeVelocity.Magnitude(), Time::timeScale);
    const bool hostile = part->Player() && part->Player()->Team() == Team::Hostile;
    // Scaled speeds of 0 and 1 stay silent, yet still break radius 1, which is the single cell
    // hit.
    if (s > 1 && AudioManager::Instance) AudioManager::Instance->RockStrinke(part->transform());
    WakeNear(p, static_cast<float>(ImpactRadius(s, hostile)) + 1);
    // The contact point lies on the surface: step a hair into the terrain to pick its cell.
    const Vec2 inside = p - DirectionOf(coll.GetContact(0).normal) * 0.01f;
    BreakDisc(*map, map->WorldToCell(inside), ImpactRadius(s, hostile),
              [&](const Sprite& tile, Vec3 pos, int, int) {
                  // SpawnBlock returns null for a flying picture too, so the counters show whether
                  // this tile made any debris.
                  const int made = lastBreak_.debris + lastBreak_.flying;
                  SpawnBlock(tile, pos, coll, Vec3{p.x, p.y, 0});
                  return lastBreak_.debris + lastBreak_.flying > made;
              });
    // Set after BreakDisc, which resets it to -1.
    lastBreak_.impactSpeed = s;
}

void WorldDestructor::WakeNear(Vec2 centre, float radius) {
    for (const Ref<Block>& block : blocks)
        if (block && block->settled() && Vec2::Distance(block->transform().position(), centre) <= radius)
            block->Wake();
}

void WorldDestructor::Destruct(Tilemap* tilemap, Vec2 worldPos, int radius) {
    if (!tilemap) return;
    // Zero and negative radii still remove one cell.
    const int r = radius < 2 ? 1 : std::min(radius, kMaxRadius);
    WakeNear(worldPos, static_cast<float>(r) + 1);
    // The offset is negated to point at the centre: (3, 4) becomes (-0.6, -0.8). The centre cell
    // itself gives zero.
    BreakDisc(*tilemap, tilemap->WorldToCell(worldPos), r, [&](const Sprite& tile, Vec3 pos, int i, int j) {
        return SpawnBlock(tile, pos, DirectionOf({static_cast<float>(-i), static_cast<float>(-j)})) !=
               nullptr;
    });
}

int WorldDestructor::flyingPictures() const {
    return flyingDebris ? flyingDebris->aliveCount() : 0;
}

bool WorldDestructor::MayMakeDebris() const {
    // The counter reads 0 until its first half second is over, so no debris is made before then.
    return !fpsCounter || fpsCounter->FPS() >= kNoDebrisBelowFps;
}

Block* WorldDestructor::MakeBlock(const Sprite& tile, Vec3 pos, Vec2 direction) {
    // No room means either the limit is reached or this frame has made its full share of new
    // bodies.
    if (!budget.HasRoom(liveDebris())) {
        const Vec2 away = direction.SqrMagnitude() > 0 ? direction : Vec2::up();
        Fly(tile, Vec2{pos.x, pos.y} + kCellCentre, away * Random::Range(flyingSpeed.x, flyingSpeed.y));
        return nullptr;
    }
    // A pooled block may have gone with its scene's objects meanwhile.
    EraseDestroyed(pool_);
    Block* block = nullptr;
    if (!pool_.empty()) {
        block = pool_.back().Get();
        pool_.pop_back();
        block->transform().SetPositionAndRotation({pos.x, pos.y}, 0);
        block->gameObject()->SetActive(true);
        // A distance left from its last use could rank it farthest and get it released again at
        // once.
        block->Distance = 0;
        block->Wake();
        if (block->body) {
            // Old motion would add to the impulse SpawnBlock applies.
            block->body->SetVelocity({});
            block->body->SetAngularVelocity(0);
        }
    } else {
        block = scene().Instantiate(blockTemplate, Vec2{pos.x, pos.y}, 0)->GetComponent<Block>();
        if (!block) return nullptr;
    }
    if (block->spriteRenderer) block->spriteRenderer->sprite = tile;
    blocks.emplace_back(block);
    budget.Made();
    ++lastBreak_.debris;
    return block;
}

void WorldDestructor::Fly(const Sprite& tile, Vec2 centre, Vec2 velocity) {
    if (!flyingDebris || !tile.valid()) return;
    flyingDebris->EmitPicture(centre, velocity, tile, Random::Range(-flyingSpin, flyingSpin));
    ++lastBreak_.flying;
}

void WorldDestructor::Release(Block* block) {
    if (!block) return;
    // Leaves `blocks` first on both paths, so liveDebris drops whether the block is pooled or
    // destroyed.
    blocks.erase(std::remove(blocks.begin(), blocks.end(), Ref<Block>(block)), blocks.end());
    // A block that something holds goes for good: pooled, it would come back joined to its holder.
    if (block->body && block->body->IsJoined()) {
        scene().Destroy(block->gameObject());
        return;
    }
    block->gameObject()->SetActive(false);
    pool_.emplace_back(block);
}

Block* WorldDestructor::SpawnBlock(const Sprite& tile, Vec3 pos, const Collision2D& coll, Vec3 worldPos) {
    if (!MayMakeDebris()) return nullptr;
    const Vec2 dirEffect = DirectionOf(coll.relativeVelocity);
    Block* block = MakeBlock(tile, pos, dirEffect);
    if (!block) return nullptr;
    block->Init(generator ? generator->player.Get() : nullptr, dirEffect);
    // Pushed at the contact point rather than the block's centre, so blocks off the line of impact
    // also spin.
    if (block->body)
        block->body->AddForceAtPosition(coll.relativeVelocity, Vec2{worldPos.x, worldPos.y},
                                        ForceMode2D::Impulse);
    return block;
}

Block* WorldDestructor::SpawnBlock(const Sprite& tile, Vec3 pos, Vec2 dirEffect) {
    if (!MayMakeDebris()) return nullptr;
    // dirEffect points at the blast's centre: a picture flies the other way.
    Block* block = MakeBlock(tile, pos, -dirEffect);
    if (block) block->Init(generator ? generator->player.Get() : nullptr, dirEffect);
    return block;
}

void WorldDestructor::Update() {
    perfomanceToDoTimer += Time::deltaTime;
    // Watch comes before KeepToBudget, as it moves the limit that is enforced there and opens the
    // new frame's count.
    if (const PhysicsWorld* physics = PhysicsWorld::Find(scene()))
        budget.Watch(physics->lastStepStats().contacts, liveDebris());
    KeepToBudget();
    if (perfomanceToDoTimer > kShedAfter && fpsCounter && fpsCounter->FPS() <= kShedAtFps)
        ShedFarthestBlock();
    ShowBudget();
}

void WorldDestructor::SortByDistance() {
    // Destroyed blocks must go first: the comparison dereferences both refs. The stable sort keeps
    // blocks at equal distance in their order, which a repeatable run needs.
    EraseDestroyed(blocks);
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Ref<Block>& a, const Ref<Block>& b) { return a->Distance < b->Distance; });
}

void WorldDestructor::ShedFarthestBlock() {
    SortByDistance();
    if (!blocks.empty()) Release(blocks.back().Get());
}

void WorldDestructor::KeepToBudget() {
    const int over = liveDebris() - budget.limit();
    if (over <= 0) return;
    SortByDistance();
    // With 700 alive and a limit of 500, 60 go this frame and 140 are left for later ones. `over`
    // was counted before the sort dropped destroyed blocks, so the list can run out first.
    for (int i = 0; i < std::min(over, kConvertedPerFrame) && !blocks.empty(); ++i) {
        Block* block = blocks.back().Get();
        // Picture and velocity are read before Release, which switches the block off or destroys
        // it.
        if (block->spriteRenderer && block->body)
            Fly(block->spriteRenderer->sprite, block->transform().TransformPoint(kCellCentre),
                block->body->velocity());
        Release(block);
    }
}

void WorldDestructor::ShowBudget() {
    if (fpsCounter)
        fpsCounter->suffix = fmt::format("  debris {0} / {1} (budget {2})", liveDebris(),
                                         liveDebris() + flyingPictures(), budget.limit());
}

}  // namespace rb
