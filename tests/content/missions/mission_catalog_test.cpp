/*
 * Checks the mission catalogue first as plain data, then as levels that are built and played. The
 * data tests load the shipped files, or damaged copies handed over from memory, and look at what
 * is kept and what is logged. The scene tests pass a catalogue entry to BuildMission, step some
 * frames and read the result through the global GameManager, TaskManager and EventsHolder. Because
 * those are shared, the test that builds several missions renews the scene and clears the
 * listeners before each build.
 */
#include "content/missions/mission_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_builder.h"
#include "content/missions/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/flow/task.h"
#include "game/flow/task_destroy.h"
#include "game/flow/task_manager.h"
#include "game/interface/hud/level_ui.h"
#include "game/level/events_holder.h"
#include "helpers/mission_scene_test.h"
#include "support/captured_log.h"

namespace rb {
namespace {

nlohmann::json Perks() {
    return LoadJsonAsset("missions/perks.json");
}

TEST(MissionCatalog, TheShippedMissionsAllLoadAndAreVaried) {
    const auto& missions = MissionCatalog::All();
    ASSERT_GE(missions.size(), 12u);
    std::set<std::string> taskKinds;
    std::set<AIBehaviour::AIState> roles;
    int sandboxes = 0, armed = 0, generated = 0;
    for (const MissionDef& mission : missions) {
        // Compares addresses, not contents: Find has to return the entry stored in All() itself,
        // so a lookup that handed out a copy would fail here.
        EXPECT_EQ(MissionCatalog::Find(mission.number), &mission);
        sandboxes += mission.kind == MissionKind::Sandbox;
        // at() throws when a mission names no generator, so such a file fails the test instead of
        // passing as not generated.
        generated += mission.terrain.at("generator") == "generated";
        for (const auto& task : mission.tasks) {
            taskKinds.insert(task->name);
            EXPECT_FALSE(task->descriptionRus.empty() || task->descriptionEng.empty()) << mission.file;
        }
        for (const PlacedDef& prop : mission.props) {
            roles.insert(prop.fighter.role);
            armed += !prop.fighter.weapon.empty();
        }
    }
    EXPECT_GE(sandboxes, 4);
    EXPECT_GE(generated, 3) << "wave levels on the generated terrain";
    EXPECT_EQ(missions.front().terrain.at("generator"), "generated") << "the first mission is one";
    EXPECT_GE(armed, 3) << "defenders holding weapons";
    // Placing from the palette (TaskSpawnItem) asks for items a new profile does not own.
    EXPECT_EQ(taskKinds.size(), 6u) << "every kind of task but the palette's is used";
    EXPECT_TRUE(roles.count(AIBehaviour::AIState::Dance) && roles.count(AIBehaviour::AIState::Defence));
}

TEST(MissionCatalog, ABadFileIsRefusedByNameAndTheOthersLoad) {
    const nlohmann::json good = LoadJsonAsset("missions/mission_01.json");
    std::map<std::string, nlohmann::json> files;
    // Each refused file but empty.json is a copy of one that loads, changed in one place, so its
    // refusal can only come from that change.
    files["good.json"] = good;
    files["role.json"] = good;
    files["role.json"]["opponent"]["role"] = "Sleep";
    files["task.json"] = good;
    files["task.json"]["tasks"] = nlohmann::json::parse(R"([{"kind": "TaskDance", "rus": "x", "eng": "x"}])");
    files["ground.json"] = good;
    files["ground.json"]["terrain"]["generator"] = "moon";
    files["empty.json"] = nlohmann::json::object();
    files["weapon.json"] = good;
    files["weapon.json"]["opponent"]["weapon"] = "Knife";
    files["no-perks.json"] = good;
    files["no-perks.json"].erase("perks");
    files["empty-perks.json"] = good;
    files["empty-perks.json"]["perks"] = nlohmann::json::array();
    files["last.json"] = good;
    const nlohmann::json index = {{"missions",
                                   {"good.json", "role.json", "task.json", "ground.json", "empty.json",
                                    "weapon.json", "no-perks.json", "empty-perks.json", "last.json"}}};
    test::CapturedLog log;
    // The reader passed in takes the place of the disk. Files load in the order of the index, not
    // in the map's alphabetical order, which makes the positions in the error list below
    // predictable.
    const auto missions =
        MissionCatalog::Load(index, Perks(), [&](const std::string& file) { return files.at(file); });
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].number, 1);
    // Numbers follow the place in the index: last.json is ninth of nine, so it is mission 9
    // although it is only the second one kept.
    EXPECT_EQ(missions[1].number, 9) << "a refused file keeps its number free";
    const auto errors = log.Errors();
    const char* refused[] = {"role.json",   "task.json",     "ground.json",     "empty.json",
                             "weapon.json", "no-perks.json", "empty-perks.json"};
    // One error for each refused file and no more; stopping here on a mismatch also guards the
    // indexing that follows.
    ASSERT_EQ(errors.size(), std::size(refused));
    for (size_t i = 0; i < std::size(refused); ++i)
        EXPECT_NE(errors[i].find(refused[i]), std::string::npos) << errors[i];
    EXPECT_NE(errors[0].find("Sleep"), std::string::npos) << "says what is wrong";
    EXPECT_NE(errors[4].find("Knife"), std::string::npos);
    EXPECT_NE(errors[5].find("perks"), std::string::npos);
    EXPECT_NE(errors[6].find("perks"), std::string::npos);
}

using test::MissionSceneTest;

TEST_F(MissionSceneTest, ASandboxMissionPlacesItsPropsAndWaitsForTheStart) {
    const MissionDef* dancing = nullptr;
    for (const MissionDef& mission : MissionCatalog::All())
        if (mission.kind == MissionKind::Sandbox && !mission.props.empty())
            dancing = dancing ? dancing : &mission;
    ASSERT_NE(dancing, nullptr);
    BuildMission(*scene, *dancing);
    Frames(1);
    EXPECT_FALSE(GameManager::Instance->startSimulated);
    EXPECT_EQ(TaskManager::Instance->tasks, dancing->tasks) << "the mission's own task objects";
    int zombies = 0;
    // Zombies are told by their team in the scene and by their kind in the file. Equal counts also
    // show that no further hostile fighter has joined before the start.
    for (Player* fighter : scene->FindObjectsOfType<Player>()) zombies += fighter->Team() == Team::Hostile;
    int placed = 0;
    for (const PlacedDef& prop : dancing->props) placed += prop.kind == "zombie";
    EXPECT_EQ(zombies, placed);
    EXPECT_NE(scene->FindObjectOfType<Tilemap>(), nullptr) << "the ground is terrain";
}

// The placed zombies of a sandbox are there for its tasks: knocking them all out right after the
// start (as a charge thrown at once does) leaves the level running with its tasks undone.
TEST_F(MissionSceneTest, ASandboxMissionIsWonOnlyByItsTasks) {
    for (const MissionDef& mission : MissionCatalog::All()) {
        if (mission.kind != MissionKind::Sandbox) continue;
        SCOPED_TRACE("mission " + std::to_string(mission.number));
        scene = std::make_unique<Scene>("Mission");
        Scene::SetActive(scene.get());
        // The events are static and outlive each scene. A listener left from the previous mission
        // would still refer to that round's counter, which no longer exists. Clearing after
        // BuildMission instead would drop any listener registered during the build.
        EventsHolder::RemoveAllListeners();
        int won = 0;
        EventsHolder::onMissionComplete.AddListener([&won] { ++won; });
        BuildMission(*scene, mission);
        Frames(2);
        UI::StartSimulation();
        for (Player* fighter : scene->FindObjectsOfType<Player>())
            if (fighter->Team() == Team::Hostile) {
                // Flag and event together stand in for a real knockout, with no blow struck. The
                // flag goes first so that listeners already find the ragdoll destroyed.
                fighter->Ragdoll()->IsDestroyed = true;
                EventsHolder::onStickmanDestroyed.Invoke(fighter);
            }
        Frames(2);
        const bool destroyTask = std::any_of(
            mission.tasks.begin(), mission.tasks.end(),
            [](const auto& task) { return dynamic_cast<const TaskDestroy*>(task.get()) != nullptr; });
        // Works both ways: a mission with a TaskDestroy among its tasks must be won by the
        // knockouts, and one without must report no win at all.
        EXPECT_EQ(won > 0, destroyTask) << TaskManager::Instance->idxCurrentTask << " tasks done";
    }
}

}  // namespace
}  // namespace rb
