/*
 * Sets up the procedural terrain and reports the user's start to the mission later, once there is
 * a fighter. BuildGeneratedGround puts the generator, the destructor and a small watcher on one
 * object and returns before the user exists. The watcher polls the generator each frame until its
 * player appears, then calls the mission's callback once.
 */
#include "content/ground/generated_ground.h"

#include "content/ground/mission_ground.h"
#include "content/ground/terrain_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/fighters/player.h"
#include "game/terrain/blocks.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {

// The height of the generated surface at column x: the top of its highest solid cell.
float SurfaceAt(const Generator& generator, float x) {
    const int column = Mathf::FloorToInt(x);
    // Scans from the top of the world down, so caves below the surface are ignored. A highest
    // solid cell at y = 11 gives 12, and an empty column gives 0.
    for (int y = generator.chunckSize * generator.countChunckY; y >= 0; --y)
        if (generator.GetBlockID(column, y) != BLOCKS::EMPTY) return static_cast<float>(y + 1);
    return 0;
}

// Tells the mission where its user is once the generator has dropped the fighter.
class GeneratedStart : public Component {
public:
    Generator* generator = nullptr;
    UserPlaced placed;

    void Update() override {
        if (!generator || !generator->player) return;
        // Switched off before the callback runs, so the start is reported only once.
        SetEnabled(false);
        if (!placed) return;
        const Generator* ground = generator;
        const float startX = generator->player->Hip()->position().x;
        // If the user starts at x = 35 and the surface at column 45 is 20, the mission point {10,
        // 2} lands at {45, 22}. The height is read at each call, and the function holds a plain
        // pointer to the generator, so it must not be used after the generator is gone.
        placed(*generator->player, {startX, SurfaceAt(*generator, startX)}, [ground, startX](Vec2 at) {
            const float x = startX + at.x;
            return Vec2{x, SurfaceAt(*ground, x) + at.y};
        });
    }
};

}  // namespace

void BuildGeneratedGround(Scene& scene, const nlohmann::json&, const GroundStart& start) {
    GameObject* world = scene.CreateObject("Generator");
    auto* generator = world->AddComponent<Generator>();
    ConfigureGenerator(*generator);
    generator->playerTemplate = start.user;
    auto* destructor = world->AddComponent<WorldDestructor>();
    ConfigureDestructor(*destructor);
    destructor->fpsCounter = scene.CreateObject("FPS")->AddComponent<FPSCounter>();
    auto* watch = world->AddComponent<GeneratedStart>();
    watch->generator = generator;
    watch->placed = start.placed;
}

}  // namespace rb
