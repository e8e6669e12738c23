// impact: the fighter, once landed on the generated ground, is lifted 40 units and dropped. Every
// body-part impact on the terrain must break a disc whose radius follows the impact rule (scaled
// speed, team cap) and play the rock-strike sound exactly when the scaled speed is above 1.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/terrain_fighter_scenario.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/sandbox/terrain_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/terrain/block.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {

constexpr double kLandSeconds = 3;
constexpr float kTerrainImpactDropHeight = 40;
constexpr double kAfterDrop = 5;

class ImpactScenario : public TerrainFighterScenario {
public:
    bool AfterWorldFrame(Scene& scene, Generator& generator) override {
        if (!listening_) {
            // After the destructor's own listener, so its last break is this impact's.
            EventsHolder::onBodyPartCollicion.AddListener(
                ListenerOwner(scene),
                [this](CollisionHandler* part, const Collision2D& coll) { Check(part, coll); });
            listening_ = true;
        }
        if (!dropped_ && clock_.Elapsed() >= kLandSeconds) {
            Transform& root = generator.player->transform();
            startY_ = generator.player->Hip()->position().y;
            root.SetPosition(root.position() + Vec2{0, kTerrainImpactDropHeight});
            // The first landing's debris would take the fall instead of the ground.
            for (const Ref<Block>& block : WorldDestructor::Instance->blocks)
                if (block) scene.Destroy(block->gameObject());
            dropped_ = true;
            dropAt_ = clock_.Elapsed();
            soundsBefore_ = RockSounds();
        }
        if (dropped_) rockSounds_ = RockSounds() - soundsBefore_;
        return dropped_ && clock_.Elapsed() - dropAt_ >= kAfterDrop;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["drop_height"] = kTerrainImpactDropHeight;
        figures["impacts"] = impacts_;
        figures["max_scaled_speed"] = maxSpeed_;
        figures["crater_radius"] = maxRadius_;
        figures["crater_cells"] = maxCells_;
        figures["radius_mismatches"] = mismatches_;
        figures["rock_sounds"] = rockSounds_;
        figures["rock_sounds_expected"] = loudImpacts_;
    }

private:
    void Check(CollisionHandler* part, const Collision2D& coll) {
        if (!dropped_ || !coll.collider || !coll.collider->GetComponent<Tilemap>()) return;
        // The rule, worked out here on its own: trunc(speed / time scale x 0.08), 1 at least, capped.
        const int s = static_cast<int>(coll.relativeVelocity.Magnitude() / Time::timeScale * 0.08f);
        const bool hostile = part->Player() && part->Player()->Team() == Team::Hostile;
        const int expected = s < 1 ? 1 : std::min(s, hostile ? 18 : 30);
        const auto& stats = WorldDestructor::Instance->lastBreak();
        ++impacts_;
        mismatches_ += stats.radius != expected || stats.impactSpeed != s;
        loudImpacts_ += s > 1;
        maxSpeed_ = std::max(maxSpeed_, s);
        if (stats.radius > maxRadius_ || (stats.radius == maxRadius_ && stats.cellsRemoved > maxCells_)) {
            maxRadius_ = stats.radius;
            maxCells_ = stats.cellsRemoved;
        }
    }

    static int RockSounds() {
        return AudioManager::Instance ? AudioManager::Instance->rockStrikesPlayed() : 0;
    }

    bool listening_ = false, dropped_ = false;
    double dropAt_ = 0;
    float startY_ = 0;
    int impacts_ = 0, mismatches_ = 0, loudImpacts_ = 0, maxSpeed_ = 0, maxRadius_ = 0, maxCells_ = 0;
    int soundsBefore_ = 0, rockSounds_ = 0;
};

}  // namespace

void RegisterImpactScenario() {
    ScenarioRegistry::Register(
        {"impact", kTerrainScene, [](const Options&) { return std::make_unique<ImpactScenario>(); }});
}

}  // namespace rb
