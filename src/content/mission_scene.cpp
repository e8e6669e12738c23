#include "content/mission_scene.h"

#include "content/charge_templates.h"
#include "content/effect_templates.h"
#include "content/fighter_builder.h"
#include "content/instant_replay_view.h"
#include "content/mission_catalog.h"
#include "content/mission_def.h"
#include "content/mission_ground.h"
#include "content/mission_interface.h"
#include "content/prop_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/fighters/player.h"
#include "game/level/game_manager.h"
#include "game/level/task_collision_on_item.h"
#include "game/level/task_manager.h"

namespace rb {

namespace {

// Weapons are not in the game yet: a mission's armed fighters go with bare fists, and say so.
void WarnUnarmed(const MissionDef& mission) {
    bool armed = mission.opponent && !mission.opponent->weapon.empty();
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
    const Template tmpl = prop.kind == "bottle" ? BottleTemplate()
                          : prop.kind == "tnt"  ? TntTemplate()
                                                : CrateTemplate();
    GameObject* object = scene.Instantiate(tmpl, prop.at, 0);
    if (prop.kind == "block") {
        object->SetName("Block");
        object->SetTag(TaskCollisionOnItem::kBlockTag);
    }
}

void FollowingCamera(Scene& scene, Player& user, float size) {
    GameObject* eye = scene.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->orthographicSize = size;
    AddPushTool(*eye);
    auto* rig = scene.CreateObject("CM vcam")->AddComponent<VirtualCamera>();
    rig->orthographicSize = size;
    rig->followOffset = {0, 3};
    rig->Follow(user.Hip());
    rig->SnapToTarget();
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
    if (mission.opponent) manager->playerAITemplate = FighterTemplate(OpponentRole(*mission.opponent));
    auto* tasks = scene.CreateObject("Task Manager")->AddComponent<TaskManager>();
    tasks->tasks = mission.tasks;
    BuildEffectServices(scene);
    FighterRole user;
    user.localControl = true;
    Player* fighter = SpawnFighter(scene, {mission.playerX, surface}, user);
    for (const PlacedDef& prop : mission.props) Place(scene, prop);
    FollowingCamera(scene, *fighter, mission.cameraSize);
    BuildMissionInterface(scene, *tasks, !mission.startSimulated);
    BuildInstantReplay(scene);
}

void RegisterMissionScenes() {
    for (const MissionDef& mission : MissionCatalog::All()) {
        const MissionDef* def = &mission;
        SceneManager::Register(MissionSceneName(mission.number),
                               [def](Scene& scene) { BuildMission(scene, *def); });
    }
}

}  // namespace rb
