/*
 * Turns a parsed mission into a playable scene and registers one scene per catalogue mission.
 * BuildMission makes the ground first, because the surface height it returns places the user, the
 * cameras and the backdrop; then come the managers, effects, fighters and props, and last the view
 * and the replay. RegisterMissionScenes builds no scene itself: it hands over a function for each
 * mission that runs BuildMission on the scene it is given.
 */
#include "content/mission_scene.h"

#include "content/charge_templates.h"
#include "content/effect_templates.h"
#include "content/fighter_builder.h"
#include "content/instant_replay_view.h"
#include "content/level_interface.h"
#include "content/level_view.h"
#include "content/mission_catalog.h"
#include "content/mission_def.h"
#include "content/mission_ground.h"
#include "content/prop_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/system_info.h"
#include "game/fighters/player.h"
#include "game/level/game_manager.h"
#include "game/level/task_collision_on_item.h"
#include "game/level/task_manager.h"

namespace rb {

namespace {

// Weapons are not in the game yet: a mission's armed fighters go with bare fists, and say so.
void WarnUnarmed(const MissionDef& mission) {
    bool armed = mission.opponent && !mission.opponent->weapon.empty();
    // One armed fighter is enough to set the flag, so a mission logs at most one warning per
    // build.
    for (const PlacedDef& prop : mission.props) armed = armed || !prop.fighter.weapon.empty();
    if (armed)
        Log::Warning("{0}: weapons are not in the game yet; its fighters go unarmed",
                     MissionSceneName(mission.number));
}

void Place(Scene& scene, const PlacedDef& prop) {
    if (prop.kind == "zombie") {
        SpawnFighter(scene, prop.at, OpponentRole(prop.fighter));
        return;
    }
    // "block" has no template of its own: it falls through to the crate, as does a kind not named
    // here, and is told apart below by its name and tag.
    const Template tmpl = prop.kind == "bottle" ? BottleTemplate()
                          : prop.kind == "tnt"  ? TntTemplate()
                                                : CrateTemplate();
    GameObject* object = scene.Instantiate(tmpl, prop.at, 0);
    if (prop.kind == "block") {
        object->SetName("Block");
        object->SetTag(TaskCollisionOnItem::kBlockTag);
    }
}

// The level's cameras, sky, backdrop and interface, looking at the user's start.
void BuildMissionView(Scene& scene, const MissionDef& mission, float surface) {
    const LevelCameras cameras = BuildLevelCameras(scene, mission.playerX, surface);
    AddPushTool(*cameras.eye);
    BuildBackdrop(scene, surface);
    // The flat grounds of missions stand on y = 0.
    BuildUnderground(scene, mission.playerX, 0);
    LevelInterfaceSettings settings;
    settings.touchUi = SystemInfo::isPhone();
    // A mission that does not start simulated stands still at first, so it is the one that gets
    // the start button.
    settings.startButton = !mission.startSimulated;
    BuildLevelInterface(scene, *cameras.main, settings);
}

}  // namespace

FighterRole OpponentRole(const MissionFighterDef& fighter) {
    FighterRole role;
    role.team = Team::Hostile;
    role.aiControlled = true;
    role.zombieLook = true;
    role.aiState = fighter.role;
    return role;
}

void BuildMission(Scene& scene, const MissionDef& mission) {
    WarnUnarmed(mission);
    const float surface = BuildMissionGround(scene, mission.terrain, mission.playerX);
    auto* manager = scene.CreateObject("Game Manager")->AddComponent<GameManager>();
    manager->startSimulated = mission.startSimulated;
    manager->destroyBulletOption = mission.destroyBulletOption;
    manager->perks = mission.perks;
    // The opponent is not spawned here: the manager gets a template of it, and without an opponent
    // playerAITemplate keeps its default.
    if (mission.opponent) manager->playerAITemplate = FighterTemplate(OpponentRole(*mission.opponent));
    auto* tasks = scene.CreateObject("Task Manager")->AddComponent<TaskManager>();
    tasks->tasks = mission.tasks;
    BuildEffectServices(scene);
    FighterRole user;
    user.localControl = true;
    SpawnFighter(scene, {mission.playerX, surface}, user);
    for (const PlacedDef& prop : mission.props) Place(scene, prop);
    BuildMissionView(scene, mission, surface);
    BuildInstantReplay(scene);
}

void RegisterMissionScenes() {
    for (const MissionDef& mission : MissionCatalog::All()) {
        // The function below keeps a pointer, not a copy. It stays valid because All() returns a
        // static vector that does not change once built.
        const MissionDef* def = &mission;
        SceneManager::Register(MissionSceneName(mission.number),
                               [def](Scene& scene) { BuildMission(scene, *def); });
    }
}

}  // namespace rb
