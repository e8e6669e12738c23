#pragma once
// Breaks the generated terrain: a disc of tiles wherever a fighter's body part slams into a chunk
// hard enough, or wherever a blast asks. Each removed tile may fly off as a debris block carrying
// its picture; under load the farthest debris goes and, at very low frame rates, none is made.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/vec2_int.h"
#include "engine/render/sprite.h"
#include "game/terrain/debris_budget.h"

namespace rb {

class Block;
class CollisionHandler;
class FPSCounter;
class Generator;
class ParticleSystem;
class Tilemap;
struct Collision2D;

class WorldDestructor : public Component {
public:
    static inline WorldDestructor* Instance = nullptr;

    static constexpr int kMaxRadius = 30;
    static constexpr int kHostileImpactRadius = 18;
    static constexpr int kNeighbourDebrisCap = 30;
    // Below this rate no debris is made; at or below the shedding rate the farthest goes each frame.
    static constexpr int kNoDebrisBelowFps = 10;
    static constexpr int kShedAtFps = 17;

    Template blockTemplate;
    FPSCounter* fpsCounter = nullptr;
    Generator* generator = nullptr;
    std::vector<Ref<Block>> blocks;
    float perfomanceToDoTimer = 0;
    // Live debris bodies at most; the rest fly as pictures without bodies in `flyingDebris`.
    DebrisBudget budget;
    ParticleSystem* flyingDebris = nullptr;
    Vec2 flyingSpeed{10, 26};  // units per second, drawn per picture
    float flyingSpin = 540;    // degrees per second at most

    // What the last break did, for scenarios and tests.
    struct BreakStats {
        int cellsRemoved = 0;
        int debris = 0;  // blocks with bodies
        int flying = 0;  // pictures over the budget
        int neighbourDebris = 0;
        int radius = 0;
        // The impact's scaled speed; -1 for a blast.
        int impactSpeed = -1;
    };
    const BreakStats& lastBreak() const { return lastBreak_; }
    // Debris blocks in the world now, and bodiless pictures flying.
    int liveDebris() const { return static_cast<int>(blocks.size()); }
    int flyingPictures() const;
    // Takes a block out of the world into the pool it is made from again.
    void Release(Block* block);

    void Destruct(Tilemap* tilemap, Vec2 worldPos, int radius);
    void Noob_Collisioned(CollisionHandler* part, const Collision2D& coll);
    Block* SpawnBlock(const Sprite& tile, Vec3 pos, const Collision2D& coll, Vec3 worldPos);
    Block* SpawnBlock(const Sprite& tile, Vec3 pos, Vec2 dirEffect);

    // trunc(|relative velocity| / time scale x 0.08), in range.
    static int ScaledImpactSpeed(float speed, float timeScale);
    // 1 below a scaled speed of 1, else the speed up to 18 for hostile fighters, 30 for friendly.
    static int ImpactRadius(int scaledSpeed, bool hostile);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Removes the disc around `center` (a cell of `hit`'s grid) and hands each removed tile's
    // picture, world cell position and disc offset to `spawn`.
    template <typename Spawn>
    void BreakDisc(Tilemap& hit, Vec2Int center, int radius, Spawn spawn);
    bool MayMakeDebris() const;
    // A block from the pool or the template; null when the budget is spent (a picture flies
    // instead, along `direction`).
    Block* MakeBlock(const Sprite& tile, Vec3 pos, Vec2 direction);
    void Fly(const Sprite& tile, Vec2 centre, Vec2 velocity);
    void SortByDistance();
    // Frees the settled blocks near a break, so that they fly with the rest.
    void WakeNear(Vec2 centre, float radius);
    void ShedFarthestBlock();
    // Turns the farthest bodies over the budget into flying pictures, a few each frame.
    void KeepToBudget();
    void ShowBudget();

    std::vector<Ref<Block>> pool_;

    BreakStats lastBreak_;
};

}  // namespace rb
