// A level that runs for ever without an end: the user's fighter drops through the void faster than
// anything spawned after it, so its zombie falls behind by more than 78 units every few seconds and
// is replaced by a fresh one next to it, again and again. What each replacement brings (a fighter,
// its health bar, its entry in the level's list) must go with the fighter it replaces.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/fighter/fighter_builder.h"
#include "content/level/level_interface.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/virtual_camera.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/level_ui.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {
namespace {

constexpr Vec2 kFallingStart{0, -60};

class EndlessChaseTest : public test::GameTest {
protected:
    void SetUp() override {
        Graphics::Init(backend);
        Scene::SetActive(&scene);
        BuildLevelServices(scene);
        BuildLevelInterface(scene, *scene.CreateObject("CM vcam")->AddComponent<VirtualCamera>(), {});
        FighterRole zombie;
        zombie.team = Team::Hostile;
        zombie.aiControlled = true;
        zombie.zombieLook = true;
        zombie.aiState = AIBehaviour::AIState::Attack;
        GameManager::Instance->playerAITemplate = FighterTemplate(zombie);
        GameManager::Instance->startSimulated = true;
        FighterRole user;
        user.localControl = true;
        Player* fighter = SpawnFighter(scene, {0, 0}, user);
        for (Rigidbody2D* part : fighter->GetComponentsInChildren<Rigidbody2D>())
            part->SetVelocity(kFallingStart);
        EventsHolder::playerSpawnedAny.AddListener([this](Player*) { ++spawned; });
        // The first wave waits for its tutorial to be closed.
        loop.RunFrame(scene, 1.0f / 60);
        scene.FindObjectOfType<UI>()->BtnPonel_Clicked();
    }
    void TearDown() override {
        Scene::SetActive(nullptr);
        Graphics::Shutdown();
    }
    void Seconds(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) loop.RunFrame(scene, 1.0f / 60);
    }
    // Hidden ones included: a hidden fighter still holds its bodies, components and bar.
    size_t Fighters() const { return scene.FindObjectsOfType<Player>(true).size(); }

    HeadlessBackend backend{{844, 390}};
    Scene scene{"Endless Chase"};
    FrameLoop loop;
    int spawned = 0;
};

TEST_F(EndlessChaseTest, EveryReplacedZombieGoesWithItsBarAndItsPlaceInTheList) {
    // The wave's zombie, then its first replacement.
    while (spawned < 2) Seconds(1);
    Seconds(1);
    const size_t objects = scene.ObjectCount();
    const int replacedFirst = spawned;
    size_t mostObjects = 0, mostFighters = 0, mostListed = 0, mostBars = 0;
    const HUD* hud = scene.FindObjectOfType<HUD>();
    ASSERT_NE(hud, nullptr);
    for (int second = 0; second < 120; ++second) {
        Seconds(1);
        mostObjects = std::max(mostObjects, scene.ObjectCount());
        mostFighters = std::max(mostFighters, Fighters());
        mostListed = std::max(mostListed, GameManager::Instance->allPlayers.size());
        mostBars = std::max(mostBars, hud->playersBars.size());
    }
    ASSERT_GE(spawned - replacedFirst, 20) << "the chase went on: zombies kept being replaced";
    EXPECT_LE(mostFighters, 2u) << "the user and one zombie";
    EXPECT_LE(mostListed, 2u) << "the level's list of fighters";
    EXPECT_LE(mostBars, 2u) << "health bars";
    // Spawn effects come and go; a fighter left behind is some thirty objects.
    EXPECT_LE(mostObjects, objects + 10) << "the scene kept the size it had after the first replacement";
}

}  // namespace
}  // namespace rb
