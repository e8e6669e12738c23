#pragma once
// The wave-15 fight of the frame and replay benchmarks: the mission's level without waves of its
// own, and the 15 zombies the bench places itself, all at once, on alternate sides of the user's
// fighter, the nearest first.
#include "content/fighter/fighter_builder.h"
#include "content/missions/mission_catalog.h"
#include "content/missions/mission_scene.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"

namespace rb {

inline void BuildMissionWithoutWaves(Scene& scene, const MissionDef& mission) {
    BuildMission(scene, mission);
    GameManager::Instance->playerAITemplate = {};
}

inline void SpawnZombieWave(Scene& scene, const FighterRole& zombie) {
    constexpr int kZombies = 15;
    for (int i = 0; i < kZombies; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        SpawnFighter(scene, {side * (3.0f + 2.2f * static_cast<float>(i / 2)), 3}, zombie);
    }
}

}  // namespace rb
