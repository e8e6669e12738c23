// The first wave's tutorial on a wave mission: its zombies wait while it is open and come the level's
// start wait after the player closes it; a later wave opens without it and comes at once.
#include <gtest/gtest.h>

#include "content/missions/mission_catalog.h"
#include "content/missions/mission_scene.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/level_ui.h"
#include "game/profile/user.h"
#include "helpers/mission_scene_test.h"

namespace rb {
namespace {

class FirstWaveTutorialTest : public test::MissionSceneTest {
protected:
    void Open(int wave) {
        User profile;
        profile.Wave = wave;
        User::SetData(profile);
        const MissionDef* flatWaves = nullptr;
        for (const MissionDef& mission : MissionCatalog::All())
            if (!flatWaves && mission.kind == MissionKind::TerrainWaves &&
                mission.terrain.value("generator", "") == "flat")
                flatWaves = &mission;
        ASSERT_NE(flatWaves, nullptr);
        BuildMission(*scene, *flatWaves);
        Frames(1);
        ui = scene->FindObjectOfType<UI>();
        ASSERT_NE(ui, nullptr);
    }
    int Zombies() const {
        int count = 0;
        for (Player* fighter : scene->FindObjectsOfType<Player>()) count += fighter->Team() == Team::Hostile;
        return count;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    UI* ui = nullptr;
};

TEST_F(FirstWaveTutorialTest, TheWaveWaitsUntilTheTutorialIsClosed) {
    Open(1);
    ASSERT_TRUE(ui->TutorialOpen());
    Seconds(14);
    EXPECT_EQ(Zombies(), 0) << "no fight behind the tutorial";
    ui->BtnPonel_Clicked();
    Seconds(GameManager::kStartWait - 0.2f);
    EXPECT_EQ(Zombies(), 0) << "the start wait begins when the tutorial closes";
    Seconds(0.2f + GameManager::kSpawnDelay + 0.2f);
    EXPECT_EQ(Zombies(), 1);
}

TEST_F(FirstWaveTutorialTest, ALaterWaveComesAfterTheStartWait) {
    Open(2);
    EXPECT_FALSE(ui->TutorialOpen());
    Seconds(GameManager::kStartWait + GameManager::kSpawnDelay + 0.2f);
    EXPECT_EQ(Zombies(), 1);
}

}  // namespace
}  // namespace rb
