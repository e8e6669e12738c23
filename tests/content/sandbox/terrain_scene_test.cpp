// The generated terrain as a scene of its own: the wheel zooms its camera, and once the user's
// fighter is out the pause menu opens with the way on (restart, leave to the menu).
#include "content/sandbox/terrain_scene.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/virtual_camera.h"
#include "game/body/health_component.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/interface/pause/pause_menu.h"
#include "game/terrain/generator.h"
#include "helpers/mission_scene_test.h"

namespace rb {
namespace {

class TerrainSceneTest : public test::MissionSceneTest {
protected:
    void SetUp() override {
        loop.pollInput = [] { Input::BeginFrame(); };
        BuildTerrainScene(*scene);
        generator = scene->FindObjectOfType<Generator>();
        ASSERT_NE(generator, nullptr);
        for (int frame = 0; frame < 600 && !generator->player; ++frame) Frames(1);
        ASSERT_NE(generator->player, nullptr) << "the fighter was dropped onto the terrain";
        Frames(30);
    }

    Generator* generator = nullptr;
    ScriptedInput script;
};

TEST_F(TerrainSceneTest, TheWheelZoomsTheCamera) {
    const VirtualCamera* shot = scene->FindObjectOfType<VirtualCamera>();
    ASSERT_NE(shot, nullptr);
    const float before = shot->orthographicSize;
    script.Scroll(script.frame(), {0, 1});
    Frames(2);
    EXPECT_LT(shot->orthographicSize, before) << "a notch up zooms in";
}

TEST_F(TerrainSceneTest, AFighterOutOpensThePauseMenuWithItsWayOn) {
    const PauseMenu* pause = scene->FindObjectOfType<PauseMenu>();
    ASSERT_NE(pause, nullptr) << "Esc has a menu to open";
    EXPECT_FALSE(pause->isOpen());
    generator->player->GetComponent<PlayerBehaviour>()->hp->SetValue(0);
    Frames(3);
    EXPECT_TRUE(pause->isOpen());
    EXPECT_TRUE(pause->panel->activeInHierarchy());
}

}  // namespace
}  // namespace rb
