/*
 * Turns a mission definition into a playable scene. BuildMission sets up the game manager, the
 * task manager and the effect services, then gives the ground builder the user's fighter template
 * and a callback. Once the ground has put the fighter down, that callback places the props and the
 * backdrop. Cameras and interface are built after the ground, and the callback copes with running
 * before or after they exist. RegisterMissionScenes ties each catalogue mission to a scene name.
 */
#include "content/missions/mission_scene.h"

#include <memory>
#include <optional>

#include "content/effects/effect_templates.h"
#include "content/fighter/fighter_builder.h"
#include "content/ground/mission_ground.h"
#include "content/level/instant_replay_view.h"
#include "content/level/level_interface.h"
#include "content/level/level_view.h"
#include "content/missions/mission_catalog.h"
#include "content/missions/mission_def.h"
#include "content/props/buildable_block.h"
#include "content/props/prop_templates.h"
#include "content/weapons/armed_fighter.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/system_info.h"
#include "engine/render/virtual_camera.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/flow/task_manager.h"

namespace rb {

namespace {

// A kind that matches none of the names becomes a crate.
void Place(Scene& scene, const PlacedDef& prop, Vec2 at) {
    if (prop.kind == "zombie") {
        // `at` lies on the ground while a fighter is positioned by its hip, so it is raised by the
        // hip height.
        scene.Instantiate(ArmedFighterTemplate(OpponentRole(prop.fighter), prop.fighter.weapon),
                          at + Vec2{0, FighterHipHeight()}, 0);
        return;
    }
    // A block joins others at its snap points, which a building task asks for.
    const Template tmpl = prop.kind == "bottle"   ? BottleTemplate()
                          : prop.kind == "tnt"    ? TntTemplate()
                          : prop.kind == "weapon" ? CatalogueWeaponTemplate(prop.fighter.weapon)
                          : prop.kind == "block"  ? BuildableBlockTemplate()
                                                  : CrateTemplate();
    GameObject* object = scene.Instantiate(tmpl, at, 0);
    if (prop.kind == "block") object->SetName("Block");
}

// The level's cameras, sky and interface, looking at the user's start.
LevelCameras BuildMissionView(Scene& scene, bool startButton, Vec2 feet) {
    const LevelCameras cameras = BuildLevelCameras(scene, feet.x, feet.y);
    AddPushTool(*cameras.eye);
    // Mission grounds stand on y = 0.
    BuildUnderground(scene, feet.x, 0);
    LevelInterfaceSettings settings;
    settings.touchUi = SystemInfo::isPhone();
    settings.startButton = startButton;
    BuildLevelInterface(scene, *cameras.main, settings);
    return cameras;
}

}  // namespace

// Serves both the wave's template and the placed zombies, so the two differ only in their starting
// AI state and weapon.
FighterRole OpponentRole(const MissionFighterDef& fighter) {
    FighterRole role;
    role.team = Team::Hostile;
    role.aiControlled = true;
    role.zombieLook = true;
    role.aiState = fighter.role;
    return role;
}

void BuildMission(Scene& scene, const MissionDef& mission) {
    auto* manager = scene.CreateObject("Game Manager")->AddComponent<GameManager>();
    manager->startSimulated = mission.startSimulated;
    manager->destroyBulletOption = mission.destroyBulletOption;
    manager->perks = mission.perks;
    if (mission.opponent)
        manager->playerAITemplate =
            ArmedFighterTemplate(OpponentRole(*mission.opponent), mission.opponent->weapon);
    auto* tasks = scene.CreateObject("Task Manager")->AddComponent<TaskManager>();
    // Copies pointers only: each play works on the same task objects the definition holds.
    tasks->tasks = mission.tasks;
    BuildEffectServices(scene);
    FighterRole user;
    user.localControl = true;
    GroundStart start{ArmedFighterTemplate(user, mission.playerWeapon), mission.playerX, nullptr};
    Scene* where = &scene;
    std::vector<PlacedDef> props = mission.props;
    // Shared, like the camera below, because the callback may run after this function has
    // returned; the props are copied for the same reason. Stays empty until the fighter is placed.
    auto startFeet = std::make_shared<std::optional<Vec2>>();
    auto camera = std::make_shared<Ref<VirtualCamera>>();
    const GroundRelief relief = MissionGroundRelief(mission.terrain);
    // If the fighter is placed during BuildMissionGround, the camera is still unset, so the
    // callback ends after recording the feet and the view is built from them. If it is placed
    // later, the existing camera is moved to it here. The backdrop's last argument is how far the
    // hip stands above its usual height over the feet, zero for a fighter standing normally.
    start.placed = [where, props, startFeet, camera, relief](Player& fighter, Vec2 feet,
                                                             const GroundPlacement& place) {
        for (const PlacedDef& prop : props) Place(*where, prop, place(prop.at));
        *startFeet = feet;
        // Behind the ground at the start, which a generated ground knows only once it has made it.
        BuildBackdrop(*where, feet, relief, fighter.Hip()->position().y - feet.y - FighterHipHeight());
        // A ground that makes the user later finds the camera looking at the wrong place.
        if (!*camera) return;
        (*camera)->Follow(fighter.Hip());
        (*camera)->SnapToTarget();
    };
    // Has to precede the view, which starts from the feet the callback recorded, or from playerX
    // at height 0 when there are none yet.
    BuildMissionGround(scene, mission.terrain, start);
    *camera =
        BuildMissionView(scene, !mission.startSimulated, startFeet->value_or(Vec2{mission.playerX, 0})).main;
    BuildInstantReplay(scene);
}

void RegisterMissionScenes() {
    for (const MissionDef& mission : MissionCatalog::All()) {
        // The registered builder keeps this pointer, so the catalogue's missions must stay in
        // place as long as their scenes can be loaded.
        const MissionDef* def = &mission;
        SceneManager::Register(MissionSceneName(mission.number),
                               [def](Scene& scene) { BuildMission(scene, *def); });
    }
}

}  // namespace rb
