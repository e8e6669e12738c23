/*
 * Checks that a weapon given by name ends up held by the fighter, first through
 * ArmedFighterTemplate alone, then through missions from the catalogue. Weapons are counted only
 * after a couple of frames, since a fighter takes its weapon when it starts and not when it is
 * instantiated. The missions cover both placed defenders and the opponent of a wave.
 */
#include "content/weapons/armed_fighter.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/fighter/fighter_builder.h"
#include "content/missions/mission_catalog.h"
#include "content/missions/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "helpers/mission_scene_test.h"

namespace rb {
namespace {

using ArmedFighterTest = test::MissionSceneTest;

TEST_F(ArmedFighterTest, TheFighterTakesItsWeaponWhenItStarts) {
    // The lower-case sword must work like Sword, while Knife, which the catalogue lacks, must give
    // an unarmed fighter rather than stop the build.
    struct Case {
        const char* weapon;
        bool armed;
    } cases[] = {{"Sword", true}, {"sword", true}, {"Pistol", true}, {"", false}, {"Knife", false}};
    // Raised by 6 before each spawn, so the five fighters start apart, at x = 6, 12, 18, 24 and
    // 30.
    float x = 0;
    std::vector<Player*> fighters;
    for (const Case& c : cases) {
        EXPECT_EQ(IsCatalogueWeapon(c.weapon), c.armed) << c.weapon;
        FighterRole role;
        role.team = Team::Hostile;
        role.aiControlled = true;
        fighters.push_back(
            scene->Instantiate(ArmedFighterTemplate(role, c.weapon), {x += 6, 3}, 0)->GetComponent<Player>());
    }
    Frames(2);
    for (size_t i = 0; i < fighters.size(); ++i) {
        ASSERT_EQ(fighters[i]->Weapons.size(), cases[i].armed ? 1u : 0u) << cases[i].weapon;
        if (cases[i].armed) {
            EXPECT_TRUE(fighters[i]->Weapons.front()->IsTaked());
        }
    }
}

TEST_F(ArmedFighterTest, AMissionArmsItsWaveAndItsDefenders) {
    const MissionDef* wave = nullptr;
    const MissionDef* defenders = nullptr;
    for (const MissionDef& mission : MissionCatalog::All()) {
        if (!wave && mission.opponent && !mission.opponent->weapon.empty()) wave = &mission;
        for (const PlacedDef& prop : mission.props)
            if (!defenders && prop.kind == "zombie" && !prop.fighter.weapon.empty() &&
                mission.terrain.value("generator", "") == "flat")
                defenders = &mission;
    }
    ASSERT_TRUE(wave && defenders);
    BuildMission(*scene, *defenders);
    Frames(2);
    int armedProps = 0, armedFighters = 0;
    for (const PlacedDef& prop : defenders->props)
        armedProps += prop.kind == "zombie" && !prop.fighter.weapon.empty();
    for (Player* fighter : scene->FindObjectsOfType<Player>()) armedFighters += !fighter->Weapons.empty();
    // Every Player in the scene is counted, so a weapon in the hands of anyone but the armed
    // zombies breaks the match.
    EXPECT_EQ(armedFighters, armedProps);
    EXPECT_GT(armedProps, 0);

    // Spawned by hand from the wave mission's opponent, in the defenders' scene, instead of
    // waiting for a wave. It comes after the count above, which it would upset.
    GameObject* zombie = scene->Instantiate(
        ArmedFighterTemplate(OpponentRole(*wave->opponent), wave->opponent->weapon), {0, 8}, 0);
    Frames(2);
    EXPECT_EQ(zombie->GetComponent<Player>()->Weapons.size(), 1u) << wave->file << "'s wave comes armed";
}

}  // namespace
}  // namespace rb
