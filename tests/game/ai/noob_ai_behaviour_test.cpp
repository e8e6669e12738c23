/*
 * Checks how a computer-driven fighter picks a target, chases, strikes, defends and deals with
 * terrain in its way. The fixture puts a user's fighter at x = -30 and a hostile one at x = 0 and
 * lets them settle for two frames. Most tests then set the AI's fields by hand and call a single
 * step such as FindTarget or CheckLandscape, so the result does not depend on physics or timing.
 * The others run whole frames, 60 to the second, where a delay is itself what is checked.
 */
#include "game/ai/noob_ai_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/fighter/fighter_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/animation/animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

// An x at exactly `gap` from `from` in float arithmetic, as the AI computes it.
float ExactlyAhead(float from, float gap) {
    // The sum is rounded, so subtracting `from` again may miss `gap` by a hair, which would spoil
    // a test of a strict comparison. The loops step to neighbouring floats, first up until the
    // difference is no longer too small, then down until it is no longer too large.
    float x = from + gap;
    while (x - from < gap) x = std::nextafter(x, INFINITY);
    while (x - from > gap) x = std::nextafter(x, -INFINITY);
    return x;
}

// Holds one user's fighter and one hostile fighter whose AI the tests drive. The three pointers
// refer to objects of the scene, so a test that makes the scene remove a fighter must not use its
// pointer afterwards.
class NoobAITest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        GameManager::Instance->startSimulated = true;
        GameManager::Instance->playerAITemplate = FighterTemplate(ZombieRole(AIBehaviour::AIState::Attack));
        FighterRole user;
        user.localControl = true;
        // 30 units away: inside the 78 that bring a fresh opponent, yet farther than the other
        // fighters the tests add.
        local = SpawnFighter(*scene, {-30, 0}, user);
        zombie = SpawnFighter(*scene, {0, 0}, ZombieRole(AIBehaviour::AIState::Attack));
        // The cast is unchecked: it relies on ZombieRole giving the fighter this kind of AI.
        ai = static_cast<NoobAIBehaviour*>(zombie->NoobAIBehaviour());
        Frames(2);
        // Tired fists can drop a strike and leave the state unchanged, which would look like an AI
        // that chose not to strike.
        RestedFists(*zombie);
    }
    static FighterRole ZombieRole(AIBehaviour::AIState role) {
        FighterRole zombie;
        zombie.team = Team::Hostile;
        zombie.aiControlled = true;
        zombie.zombieLook = true;
        zombie.aiState = role;
        return zombie;
    }
    // A marker the AI chases instead of a fighter's head.
    GameObject* MarkerAt(Vec2 at) {
        // Has a transform and no body, so it stays exactly where the test puts it.
        GameObject* marker = scene->CreateObject("Marker");
        marker->transform().SetPosition(at);
        return marker;
    }
    // A piece of terrain that touches nothing: a trigger box under a tilemap.
    void TerrainAt(Vec2 at) {
        GameObject* chunk = scene->CreateObject("Chunk");
        chunk->AddComponent<Tilemap>();
        GameObject* cell = scene->CreateObject("Cell", &chunk->transform());
        cell->transform().SetPosition(at);
        auto* box = cell->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        // As a trigger it can be found by the AI's checks without pushing the fighter away from
        // the spot under test. The box reaches 0.5 to each side of its centre.
        box->SetIsTrigger(true);
    }
    int Hostiles(bool activeOnly) const {
        int count = 0;
        // The argument asks for inactive objects too, so comparing both counts tells a hidden
        // fighter from a removed one.
        for (Player* fighter : scene->FindObjectsOfType<Player>(!activeOnly))
            count += fighter->Team() == Team::Hostile;
        return count;
    }

    Player* local = nullptr;
    Player* zombie = nullptr;
    NoobAIBehaviour* ai = nullptr;
};

TEST_F(NoobAITest, AChaserAtExactlyItsReachMovesAndStrikesOnlyWhenStrictlyCloser) {
    const Vec2 hip = zombie->Hip()->position();
    const float reach = zombie->DistanceToAttack();
    ai->target = MarkerAt({ExactlyAhead(hip.x, reach), hip.y});
    // A strike is scheduled as a tween, so the count shows the decision at once, while the state
    // is still Idle.
    const size_t tweens = Tweens::Count();
    ai->Update();
    EXPECT_EQ(zombie->PlayerState, PlayerState::Walk) << "the gap must be strictly inside the reach";
    EXPECT_EQ(Tweens::Count(), tweens);
    zombie->PlayerState = PlayerState::Idle;
    // 0.01 inside the reach sideways but 5 higher: measured in a straight line the marker would be
    // out of reach.
    ai->target->transform().SetPosition({ExactlyAhead(hip.x, reach - 0.01f), hip.y + 5});
    ai->Update();
    EXPECT_EQ(zombie->PlayerState, PlayerState::Idle) << "only the horizontal gap counts";
    EXPECT_EQ(Tweens::Count(), tweens + 1) << "a strike one second later";
}

TEST_F(NoobAITest, TheTargetIsTheNearestLivingFighterOfTheOtherTeam) {
    FighterRole user;
    user.localControl = true;
    Player* nearer = SpawnFighter(*scene, {6, 0}, user);
    // The closest of all at 2 units, against 6 and 30, so only its team can rule it out.
    Player* otherZombie = SpawnFighter(*scene, {2, 0}, ZombieRole(AIBehaviour::AIState::None));
    Frames(1);
    ai->FindTarget();
    EXPECT_EQ(ai->target.Get(), nearer->Head()->gameObject());
    // Only the flag is set; the fighter is still in the scene and still the nearest, so the search
    // has to look at the flag.
    nearer->Ragdoll()->IsDestroyed = true;
    ai->FindTarget();
    EXPECT_EQ(ai->target.Get(), local->Head()->gameObject())
        << "destroyed fighters and team mates are skipped";
    EXPECT_NE(ai->target.Get(), otherZombie->Head()->gameObject());
}

TEST_F(NoobAITest, OnlyATargetFartherThan78UnitsBringsAFreshOpponentNearIt) {
    const Vec2 hip = zombie->Hip()->position();
    // The distance is taken to the head, so moving the head alone is enough.
    local->Head()->SetPosition({ExactlyAhead(hip.x, NoobAIBehaviour::kTeleportDistance), hip.y});
    ai->FindTarget();
    EXPECT_TRUE(zombie->gameObject()->activeSelf()) << "exactly 78 units stays";
    const Vec2 far{ExactlyAhead(hip.x, 78.01f), hip.y};
    local->Head()->SetPosition(far);
    ai->FindTarget();
    EXPECT_FALSE(zombie->gameObject()->activeSelf()) << "the far opponent is hidden";
    EXPECT_EQ(Hostiles(true), 0);
    // 20 frames are 0.33 s, just past the 0.3 s delay.
    Frames(20);
    ASSERT_EQ(Hostiles(true), 1) << "its replacement appears 0.3 s later";
    EXPECT_EQ(Hostiles(false), 1) << "the hidden one is gone, not kept for the rest of the level";
    // The old opponent has been removed, so `zombie` and `ai` are of no use here and the new
    // fighter is looked up by team.
    Player* fresh = nullptr;
    for (Player* fighter : scene->FindObjectsOfType<Player>())
        if (fighter->Team() == Team::Hostile) fresh = fighter;
    EXPECT_LT(std::abs(fresh->Hip()->position().x - far.x), 8.0f) << "near the target";
    EXPECT_GE(fresh->Hip()->position().y, far.y - 0.5f) << "not below it";
}

TEST_F(NoobAITest, TheInsideCheckBlastsAndWinsOverTheAheadCheck) {
    const Vec2 hip = zombie->Hip()->position();
    TerrainAt(hip);
    TerrainAt({hip.x + static_cast<float>(zombie->Dir()), hip.y});
    // A value far from the hip that the ahead check would overwrite with the hip's x, so finding
    // it unchanged proves that check was skipped.
    ai->checkedPosX = 100;
    // Makes the check due now instead of after 3 s of frames.
    ai->timerCheckLandscape = NoobAIBehaviour::kCheckLandscapeInterval;
    ai->CheckLandscape();
    EXPECT_EQ(scene->FindObjectsOfType<TNT>().size(), 1u) << "a blast at the hip";
    EXPECT_NE(zombie->PlayerState, PlayerState::Jump);
    EXPECT_EQ(ai->checkedPosX, 100) << "the ahead check did not run";
    EXPECT_EQ(ai->timerCheckLandscape, 0);
}

TEST_F(NoobAITest, TerrainAheadMakesItJumpAndStrikeOnceStuckInPlace) {
    const Vec2 hip = zombie->Hip()->position();
    // One unit ahead, the box starts 0.5 from the hip, so the inside check finds nothing and the
    // ahead check gets its turn.
    TerrainAt({hip.x + static_cast<float>(zombie->Dir()), hip.y});
    // Far from the hip, so the first check counts as having moved and leaves the count at 0. No
    // frame runs in the loop, so the next four find the same x and count 1, 2, 3, 4; at 4 it
    // strikes.
    ai->checkedPosX = 100;
    for (int check = 0; check < 5; ++check) {
        // Clears the jump of the previous pass, so each state seen below comes from its own check.
        zombie->PlayerState = PlayerState::Walk;
        ai->timerCheckLandscape = NoobAIBehaviour::kCheckLandscapeInterval;
        ai->CheckLandscape();
        EXPECT_EQ(ai->countTryed, check == 0 ? 0 : check) << "check " << check;
        EXPECT_EQ(zombie->PlayerState, check < 4 ? PlayerState::Jump : PlayerState::Attack)
            << "the fifth check in place strikes although the jump worked";
    }
    EXPECT_FLOAT_EQ(ai->checkedPosX, hip.x);
    ai->timerCheckLandscape = 2.9f;
    zombie->PlayerState = PlayerState::Walk;
    ai->CheckLandscape();
    EXPECT_EQ(zombie->PlayerState, PlayerState::Walk) << "at most one check every 3 s";
}

TEST_F(NoobAITest, ADefenderStrikesFartherForFiveSecondsAfterAStrikeUnlessItHoldsOneFirearm) {
    const float reach = zombie->DistanceToAttack();
    ai->currentState = AIBehaviour::AIState::Defence;
    // 1.5 times the reach lies between the plain reach and the widened 1.8, so the same gap tells
    // which of the two is in force.
    ai->Defence({reach * 1.5f, 0});
    EXPECT_EQ(zombie->PlayerState, PlayerState::Idle) << "no strike yet: the plain reach";
    // Strikes at once, unlike the chaser's delayed strike, and this is what widens the reach for
    // the next call.
    ai->Defence({reach * 0.5f, 0});
    EXPECT_EQ(zombie->PlayerState, PlayerState::Attack);
    zombie->PlayerState = PlayerState::Idle;
    RestedFists(*zombie);  // a strike the fists drop leaves the state as it was
    ai->Defence({reach * 1.5f, 0});
    EXPECT_EQ(zombie->PlayerState, PlayerState::Attack) << "1.8 times the reach after a strike";
    zombie->SetWeaponSet(WeaponSet::LongRangeOne);
    zombie->PlayerState = PlayerState::Idle;
    ai->Defence({reach * 1.5f, 0});
    EXPECT_EQ(zombie->PlayerState, PlayerState::Idle) << "one firearm never widens its reach";
}

TEST_F(NoobAITest, DancingRolesStartTheirDance) {
    Player* dancer = SpawnFighter(*scene, {8, 0}, ZombieRole(AIBehaviour::AIState::Dance_03));
    Frames(2);
    EXPECT_EQ(std::string(dancer->Handler()->animator->GetCurrentAnimatorStateInfo(0).name), "Dance 03");
}

TEST_F(NoobAITest, ItWaitsForTheLevelToRunThenFindsItsTargetAfterThreeSecondsAndChases) {
    GameManager::Instance->startSimulated = false;
    const float startX = zombie->Hip()->position().x;
    // Four seconds is longer than the three-second wait, so a clock that ran while the level stood
    // still would already have given a target.
    Frames(4 * 60);
    EXPECT_FALSE(ai->target) << "idle while the level is not running";
    GameManager::Instance->startSimulated = true;
    // With the two frames of SetUp this comes to about 2.93 s, still short of 3; the 0.2 s that
    // follow carry it past.
    Frames(int(2.9 * 60));
    EXPECT_FALSE(ai->target);
    Frames(int(0.2 * 60));
    EXPECT_EQ(ai->target.Get(), local->Head()->gameObject());
    Frames(5 * 60);
    // The user stands at x = -30, so running towards it lowers x.
    EXPECT_LT(zombie->Hip()->position().x, startX - 3) << "runs towards the user";
}

}  // namespace
}  // namespace rb
