/*
 * Drives a fighter's body part through hits and checks damage, blood, punches, knock-outs and
 * broken joints. Many tests hand the part a collision built by Hit, which fixes speed, contact
 * point and normal exactly; the later ones press the arm against something and let the physics
 * supply the contact. Listeners on the shared EventsHolder record what the part reports. A handled
 * hit uses up the part's collisionRate, so tests that strike repeatedly set it back to 1 first.
 */
#include "game/fighters/collision_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/ground/terrain_templates.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/body/environment_object.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/body/test_fighter_tunables.h"
#include "game/effects/blood_manager.h"
#include "game/effects/effect_manager.h"
#include "game/explosives/tnt.h"
#include "game/fighters/animation_events.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/terrain/chunck.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"
#include "support/game_test.h"

namespace rb {
namespace {

// A one-part fighter beside a wall, with the services a hit uses.
class CollisionHandlerTest : public test::GameTest {
protected:
    void SetUp() override {
        // A fixed seed makes the random outcomes, such as critical punches, repeat from run to
        // run, so the counted ranges below are stable.
        Random::InitState(3);
        manager = scene.CreateObject("Game Manager")->AddComponent<GameManager>();
        auto* blood = scene.CreateObject("Blood")->AddComponent<BloodManager>();
        blood->spriteColor = Color::Rgb(130, 0, 0);
        blood->splashesTemplate.push_back(Template{"splash", {}});
        // The radius of 99 matches neither critPower 15 nor punchPower 2, so a blast with a radius
        // of 15 must have been given it by the punch.
        scene.CreateObject("Effects")->AddComponent<EffectManager>()->TNTasPunchTemplate =
            Template{"blast", [](GameObject& root) { root.AddComponent<TNT>()->radius = 99; }};

        fighter = MakeFighter("Fighter");
        part = fighter->Ragdoll()->RightArm()->GetComponent<CollisionHandler>();
        hp = part->GetComponent<HealthComponent>();

        GameObject* wallObject = scene.CreateObject("Wall");
        wallObject->transform().SetPosition({5, 0});
        wall = wallObject->AddComponent<BoxCollider2D>();
        surface = wallObject->AddComponent<EnvironmentObject>();
        // The components start in this frame. The listeners are added after it, so the lists hold
        // what happens from here on.
        Frame();
        EventsHolder::onBodyPartCollicion.AddListener(
            [this](CollisionHandler* h, const Collision2D&) { reported.push_back(h); });
        EventsHolder::onStickmanDestroyed.AddListener([this](Player* p) { destroyed.push_back(p); });
        EventsHolder::onCritPunch.AddListener([this](Player* p) { crits.push_back(p); });
        // At 1 the part is ready to take a hit. Without this the first Hit of a test could be
        // ignored.
        part->collisionRate = 1;
    }

    // A fighter whose single body is its right arm, with decals on both sides.
    Player* MakeFighter(const char* name, Vec2 at = {}) {
        GameObject* root = scene.CreateObject(name);
        root->transform().SetPosition(at);
        auto* ragdoll = scene.CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        test::GiveTestTunables(*ragdoll);
        GameObject* arm = scene.CreateObject("Right Lower Arm", &ragdoll->transform());
        auto* body = arm->AddComponent<Rigidbody2D>();
        arm->AddComponent<BoxCollider2D>();
        arm->AddComponent<HealthComponent>();
        auto* handler = arm->AddComponent<CollisionHandler>();
        // Two decals on each side let a test see blood move on from the first decal to the second
        // as health falls.
        for (auto* decals : {&handler->leftDecals, &handler->rightDecals})
            for (int i = 0; i < 2; ++i) decals->push_back(arm->AddComponent<SpriteRenderer>());
        handler->damageDirection = &scene.CreateObject("Damage Direction", &arm->transform())->transform();
        ragdoll->muscles.push_back(Muscle{body, &arm->transform(), 0, 100, 0, nullptr});
        ragdoll->rightArm = body;
        auto* player = root->AddComponent<Player>();
        player->ragdoll = ragdoll;
        // The arm is the fighter's single body, so it stands in for hip and head as well.
        player->hip = &arm->transform();
        player->head = &arm->transform();
        player->critPower = 15;
        player->punchPower = 2;
        return player;
    }

    Collision2D Hit(float speed, Collider2D* other, Vec2 normal = {-1, 0}) {
        Collision2D c;
        c.collider = other;
        c.rigidbody = other->attachedRigidbody();
        c.gameObject = other->gameObject();
        c.relativeVelocity = {speed, 0};
        // The wall is a unit box centred at x 5, so 4.5 lies on its left face. The default normal
        // points from there back towards the fighter.
        c.contacts[0].point = {4.5f, 0.1f};
        c.contacts[0].normal = normal;
        c.contactCount = 1;
        return c;
    }
    void Frame(float dt = 0.02f) { loop.RunFrame(scene, dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Sideways gravity holds the fighter's arm, placed at `at`, against whatever stands to its right;
    // the contact has begun and settled before anything strikes.
    AnimationEvents* PressArmAt(Vec2 at) {
        Physics2D::gravity = {20, 0};
        // Callers choose a position 0.01 short of the target, so the arm closes the gap softly
        // instead of striking at speed.
        fighter->Ragdoll()->RightArm()->SetPosition(at);
        auto* events = fighter->gameObject()->AddComponent<AnimationEvents>();
        events->ragdoll = fighter->Ragdoll();
        events->punchPower = 1;
        // 50 frames of 0.02 s make 1 s for the arm to come to rest.
        Frames(50);
        return events;
    }

    Scene scene;
    FrameLoop loop;
    GameManager* manager = nullptr;
    Player* fighter = nullptr;
    CollisionHandler* part = nullptr;
    HealthComponent* hp = nullptr;
    Collider2D* wall = nullptr;
    EnvironmentObject* surface = nullptr;
    // Filled by the listeners added in SetUp. A part or player appears once per event, so repeated
    // reports show up as repeated entries.
    std::vector<CollisionHandler*> reported;
    std::vector<Player*> destroyed, crits;
};

TEST_F(CollisionHandlerTest, StartNamesThePartAndHidesBloodDecals) {
    EXPECT_NE(part->gameObject()->name(), "Right Lower Arm");
    // Start keeps the original name as a prefix and appends something after a space. Both checks
    // are needed: the first proves a change, the second that the old name still leads.
    EXPECT_EQ(part->gameObject()->name().rfind("Right Lower Arm ", 0), 0u);
    for (SpriteRenderer* decal : part->leftDecals) {
        EXPECT_EQ(decal->color.a, 0);
        // The decals take their red from the BloodManager's colour, while alpha 0 keeps them
        // unseen until a hit.
        EXPECT_NEAR(decal->color.r, 130 / 255.0f, 1e-4f);
    }
}

TEST_F(CollisionHandlerTest, DamageStartsAboveEighteen) {
    part->OnCollisionEnter2D(Hit(18, wall));
    EXPECT_EQ(hp->Value(), 30);
    EXPECT_TRUE(reported.empty());
    // The hit at exactly 18 did not use up the rate, or this one would be ignored. It costs 1.8,
    // which fits 0.18 per unit above the threshold: (28 - 18) * 0.18, so 30 becomes 28.2.
    part->OnCollisionEnter2D(Hit(28, wall));
    EXPECT_NEAR(hp->Value(), 28.2f, 1e-4f);
    EXPECT_EQ(reported, std::vector<CollisionHandler*>{part});
    EXPECT_EQ(part->collisionRate, 0);
}

TEST_F(CollisionHandlerTest, ASecondHitWithinTheRateIsIgnoredEntirely) {
    part->OnCollisionEnter2D(Hit(40, wall));
    const float after = hp->Value();
    for (int i = 0; i < 25; ++i) Frame();  // 0.5 s
    // Attacking is switched on so that a blast would appear if the barred hit were handled even in
    // part.
    fighter->Attacking = true;
    part->OnCollisionEnter2D(Hit(40, wall));
    EXPECT_EQ(hp->Value(), after);
    EXPECT_EQ(scene.FindObjectsOfType<TNT>().size(), 0u) << "not even the punch runs";
}

TEST_F(CollisionHandlerTest, HostileAiDamageIsCountedForTheLevel) {
    fighter->team = Team::Hostile;
    fighter->noobAIBehaviour = fighter->gameObject()->AddComponent<NoobAIBehaviour>();
    part->OnCollisionEnter2D(Hit(40, wall));  // 3.96 damage
    // The count keeps whole points: (40 - 18) * 0.18 is 3.96, and 3 is added.
    EXPECT_EQ(manager->totalDamage, 3);
}

TEST_F(CollisionHandlerTest, DecalsFadeInOnTheHitSide) {
    part->angleOffset = 270;  // an unrotated part measured as if it stood upright
    hp->SetValue(18);         // 60 %
    // A speed just over 18 makes the hit count but takes almost no health, so the decals are
    // judged at practically 60 % and later 30 %.
    part->OnCollisionEnter2D(Hit(18.001f, wall, {1, 0}));  // from the left of an unrotated part
    EXPECT_EQ(part->dir, CollisionDir::Left);
    // The expected values fit lost health spread over two decals: 40 % lost times 2 gives 0.8 on
    // the first. Below, 70 % times 2 is 1.4, which leaves 0.4 for the second.
    EXPECT_NEAR(part->leftDecals[0]->color.a, 0.8f, 1e-3f);
    EXPECT_EQ(part->rightDecals[0]->color.a, 0);
    part->collisionRate = 1;
    hp->SetValue(9);  // 30 %
    part->OnCollisionEnter2D(Hit(18.001f, wall, {1, 0}));
    EXPECT_NEAR(part->leftDecals[0]->color.a, 0.8f, 1e-3f) << "the first keeps its last value";
    EXPECT_NEAR(part->leftDecals[1]->color.a, 0.4f, 1e-3f);
}

TEST_F(CollisionHandlerTest, SplashesKeepTheirDistanceOnASurface) {
    part->OnCollisionEnter2D(Hit(30, wall));
    ASSERT_EQ(surface->splashes.size(), 1u);
    // Making the part ready again leaves the spacing rule as the reason that no second splash
    // appears.
    part->collisionRate = 1;
    part->OnCollisionEnter2D(Hit(30, wall));
    EXPECT_EQ(surface->splashes.size(), 1u) << "the same point is taken";
}

TEST_F(CollisionHandlerTest, APunchOnAWallStillBlastsButNamesNoVictim) {
    // Set once for the whole loop: 200 blasts in 200 rounds show that a user's punch does not
    // clear the flag when it lands.
    fighter->Attacking = true;
    int blasts = 0, critical = 0;
    for (int i = 0; i < 200; ++i) {
        part->collisionRate = 1;
        // Speed 2 is far below the damage threshold of 18, so a punch blasts without needing a
        // hard impact.
        part->OnCollisionEnter2D(Hit(2, wall));
        for (TNT* blast : scene.FindObjectsOfType<TNT>()) {
            ++blasts;
            critical += blast->radius == fighter->critPower;
            // Blasts are removed each round, and the frame that follows completes it. One left
            // over would be counted again in the next round.
            scene.Destroy(blast->gameObject());
        }
        Frame();
    }
    EXPECT_EQ(blasts, 200);
    // The bounds accept a critical share between 10 and 30 % of the 200 punches.
    EXPECT_GT(critical, 20);
    EXPECT_LT(critical, 60);
    EXPECT_TRUE(crits.empty());
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(CollisionHandlerTest, EveryPunchOnAnAiFighterKnocksItOut) {
    Player* dummy = MakeFighter("Dummy", {1, 0});
    dummy->noobAIBehaviour = dummy->gameObject()->AddComponent<NoobAIBehaviour>();
    Frame();
    fighter->Attacking = true;
    Collider2D* dummyBody = dummy->Ragdoll()->RightArm()->GetComponent<Collider2D>();
    part->OnCollisionEnter2D(Hit(3, dummyBody));
    EXPECT_TRUE(dummy->Ragdoll()->IsDestroyed);
    EXPECT_EQ(dummy->Ragdoll()->musclePower, 0) << "stunned";
    part->collisionRate = 1;
    part->OnCollisionEnter2D(Hit(3, dummyBody));
    // The dummy is listed twice: a second punch reports a fighter that is already out again.
    EXPECT_EQ(destroyed, (std::vector<Player*>{dummy, dummy}));
}

TEST_F(CollisionHandlerTest, AHostileStrikeKnocksTheUserDown) {
    Player* victim = MakeFighter("Victim", {1, 0});
    auto* rootHealth = victim->gameObject()->AddComponent<HealthComponent>();
    Frame();
    // A small maximum of 5 makes the loss readable: 5 - 2 leaves 3.
    rootHealth->Init(5);
    fighter->team = Team::Hostile;
    fighter->noobAIBehaviour = fighter->gameObject()->AddComponent<NoobAIBehaviour>();
    fighter->Attacking = true;
    // The strike needs the fighter's own rate as well as the part's collisionRate, and using it
    // sets globalRate back to 0.
    fighter->globalRate = 1;
    GameManager::Wave = 16;
    part->OnCollisionEnter2D(Hit(3, victim->Ragdoll()->RightArm()->GetComponent<Collider2D>()));
    // Wave is static and would carry over into other tests, so it is put back before the checks.
    GameManager::Wave = 1;
    EXPECT_TRUE(victim->Ragdoll()->IsStuned);
    EXPECT_EQ(rootHealth->Value(), 3) << "wave 16 costs 2";
    EXPECT_EQ(fighter->globalRate, 0);
    Frame();
    EXPECT_EQ(scene.FindObjectsOfType<TNT>().size(), 1u) << "the blast follows 0.01 s later";
}

TEST_F(CollisionHandlerTest, AKnockedDownUserStandsUpOnceItsBodyRests) {
    Physics2D::gravity = {0, 0};
    Player* victim = MakeFighter("Victim", {-3, 0});
    Frame();
    fighter->team = Team::Hostile;
    // A zombie's strike, not the user's punch (whose critical slow motion would stretch the waits).
    fighter->noobAIBehaviour = fighter->gameObject()->AddComponent<NoobAIBehaviour>();
    fighter->Attacking = true;
    fighter->globalRate = 1;
    part->OnCollisionEnter2D(Hit(3, victim->Ragdoll()->RightArm()->GetComponent<Collider2D>()));
    StickmanController* ragdoll = victim->Ragdoll();
    Rigidbody2D* body = ragdoll->RightArm();
    for (int i = 0; i < 145; ++i) Frame();  // 2.9 s
    // The push comes just before the first look at about 3 s. With gravity off the body keeps
    // moving, so that look must find it unsettled.
    body->SetVelocity({0, 20});
    for (int i = 0; i < 25; ++i) Frame();  // 3.4 s: still moving at the first look
    EXPECT_TRUE(ragdoll->IsStuned);
    EXPECT_EQ(ragdoll->muscles[0].force, 0);
    body->SetVelocity({});
    for (int i = 0; i < 25; ++i) Frame();  // the next look 0.5 s later finds it at rest
    EXPECT_FALSE(ragdoll->IsStuned);
    // At 3.9 s the fighter has been rising for less than a second, so the force is above 0 yet
    // still low.
    EXPECT_GT(ragdoll->muscles[0].force, 0);
    EXPECT_LT(ragdoll->muscles[0].force, 50) << "standing up over 3 s";
}

// Only a strike that met no fighter may still turn its blast against the user (3 in 10).
TEST_F(CollisionHandlerTest, AHostileStrikeHurtsTheUserOnlyWhenItMetNoFighter) {
    Player* other = MakeFighter("Other Zombie", {1, 0});
    other->team = Team::Hostile;
    Frame();
    fighter->team = Team::Hostile;
    fighter->noobAIBehaviour = fighter->gameObject()->AddComponent<NoobAIBehaviour>();
    struct Case {
        const char* struck;
        Collider2D* collider;
        bool canHurt;
    } cases[] = {{"the wall", wall, true},
                 {"another zombie", other->Ragdoll()->RightArm()->GetComponent<Collider2D>(), false}};
    for (const Case& c : cases) {
        int hurting = 0;
        // With a chance of 3 in 10, about 30 of the 100 strikes on the wall should hurt. The
        // bounds of 15 and 45 leave room for chance, while the zombie case must give exactly 0.
        for (int i = 0; i < 100; ++i) {
            // A strike uses up its readiness, so the flag and both rates are restored for each
            // round.
            fighter->Attacking = true;
            fighter->globalRate = 1;
            part->collisionRate = 1;
            part->OnCollisionEnter2D(Hit(3, c.collider));
            // The blast appears 0.01 s after the strike, so one frame of 0.02 s must pass before
            // the search.
            Frame();
            for (TNT* blast : scene.FindObjectsOfType<TNT>()) {
                // The flag adds 1 for a blast that can hurt the user and 0 otherwise.
                hurting += blast->playerDamage;
                scene.Destroy(blast->gameObject());
            }
            Frame();
        }
        if (c.canHurt) {
            EXPECT_GT(hurting, 15) << c.struck;
            EXPECT_LT(hurting, 45) << c.struck;
        } else {
            EXPECT_EQ(hurting, 0) << c.struck;
        }
    }
}

// The arm already rests on what it strikes, so the strike begins no contact: the touch lands.
TEST_F(CollisionHandlerTest, APunchLandsOnTheWallTheArmAlreadyRestsOn) {
    // The arm's half width of 0.5 puts its face at 4.49, just short of the wall's at 4.5.
    AnimationEvents* events = PressArmAt({3.99f, 0});
    // Resting against the wall without attacking must set off nothing; otherwise the count after
    // the punch would prove little.
    ASSERT_TRUE(scene.FindObjectsOfType<TNT>().empty());
    events->Anim_Punch(1);
    Frames(75);  // far past the window and the rate
    const std::vector<TNT*> blasts = scene.FindObjectsOfType<TNT>();
    ASSERT_EQ(blasts.size(), 1u) << "one punch, one blast";
    EXPECT_NEAR(blasts[0]->transform().position().x, 4.5f, 0.05f) << "on the wall's face";
    EXPECT_TRUE(destroyed.empty());

    // A hit handled just now still bars the part for longer than the punch's window.
    part->collisionRate = 0;
    events->Anim_Punch(1);
    Frames(75);
    // The first blast is still in the scene, so a count of 1 means that the second punch added
    // none.
    EXPECT_EQ(scene.FindObjectsOfType<TNT>().size(), 1u);
}

// The generated world's walls are tiles: the punch's blast breaks the cells the arm rests on.
TEST_F(CollisionHandlerTest, APunchBreaksTheTileWallTheArmAlreadyRestsOn) {
    GameObject* world = scene.CreateObject("Generator");
    auto* generator = world->AddComponent<Generator>();
    ConfigureGenerator(*generator);
    auto* destructor = world->AddComponent<WorldDestructor>();
    ConfigureDestructor(*destructor);
    destructor->fpsCounter = scene.CreateObject("FPS")->AddComponent<FPSCounter>();
    Chunck* chunck = scene.Instantiate(ChunckTemplate(), Vec2{0, 0}, 0)->GetComponent<Chunck>();
    Tilemap& wallTiles = *chunck->tilemap();
    // Fills the whole chunk, 88 by 88 cells, so the arm meets solid tiles at its left face.
    wallTiles.SetTiles({{0, 0}, {88, 88}}, std::vector<int>(88 * 88, 1));
    // Registers the chunk under its grid position by hand, since here the generator did not create
    // it.
    generator->dict[{0, 0}] = chunck;

    // The arm's right face starts at -0.01 and the chunk begins at x 0.
    AnimationEvents* events = PressArmAt({-0.51f, 40});  // against the chunk's left face
    ASSERT_TRUE(wallTiles.HasTile({0, 40}));
    events->Anim_Punch(1);
    Frames(10);
    EXPECT_GT(destructor->lastBreak().cellsRemoved, 0);
    EXPECT_FALSE(wallTiles.HasTile({0, 40})) << "the cell the fist rests on";
}

TEST_F(CollisionHandlerTest, APunchKnocksOutTheAiFighterTheArmAlreadyTouches) {
    // The dummy's box spans 3.5 to 4.5, so it leans on the wall at 4.5 and cannot slide away under
    // the sideways gravity.
    Player* dummy = MakeFighter("Dummy", {4, 0});
    dummy->noobAIBehaviour = dummy->gameObject()->AddComponent<NoobAIBehaviour>();
    AnimationEvents* events = PressArmAt({2.99f, 0});
    ASSERT_TRUE(destroyed.empty());
    events->Anim_Punch(1);
    Frames(10);
    EXPECT_EQ(destroyed, std::vector<Player*>{dummy});
    EXPECT_TRUE(dummy->Ragdoll()->IsDestroyed);
}

TEST_F(CollisionHandlerTest, AZombieStrikeKnocksDownTheUserItIsPressedAgainst) {
    Player* victim = MakeFighter("Victim", {4, 0});
    fighter->team = Team::Hostile;
    fighter->noobAIBehaviour = fighter->gameObject()->AddComponent<NoobAIBehaviour>();
    AnimationEvents* events = PressArmAt({2.99f, 0});
    ASSERT_FALSE(victim->Ragdoll()->IsStuned);
    // Set after the arm has settled, so the strike starts with its rate full.
    fighter->globalRate = 1;
    events->ZombieAttack();
    Frames(10);
    EXPECT_TRUE(victim->Ragdoll()->IsStuned);
    EXPECT_EQ(scene.FindObjectsOfType<TNT>().size(), 1u) << "one strike, one blast";
}

// The engine tells both bodies of a broken joint: the limb that hung by it dies, the part it hung
// from does not.
TEST_F(CollisionHandlerTest, ABrokenJointKillsOnlyThePartItHeld) {
    // A kinematic arm does not fall, so the hand's weight hangs on the joint and exceeds the break
    // force of 1.
    fighter->Ragdoll()->RightArm()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* hand = scene.CreateObject("Right Hand", &fighter->Ragdoll()->transform());
    hand->transform().SetPosition({0, -1});
    hand->AddComponent<Rigidbody2D>()->SetMass(2);
    hand->AddComponent<BoxCollider2D>();
    auto* handHealth = hand->AddComponent<HealthComponent>();
    hand->AddComponent<CollisionHandler>();
    auto* joint = hand->AddComponent<HingeJoint2D>();
    joint->SetConnectedBody(fighter->Ragdoll()->RightArm());
    joint->breakForce = 1;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(hand->GetComponent<HingeJoint2D>(), nullptr) << "the joint broke";
    EXPECT_EQ(handHealth->Value(), 0);
    // The arm's full health shows that being the connected body of the broken joint does it no
    // harm.
    EXPECT_EQ(hp->Value(), 30);
    EXPECT_EQ(manager->countParts, 1);
}

TEST_F(CollisionHandlerTest, ABrokenJointKillsThePart) {
    // Calls the handler directly, without a physics step. The joint sits on the part itself, which
    // makes this the part that dies.
    part->OnJointBreak2D(*part->gameObject()->AddComponent<HingeJoint2D>());
    EXPECT_EQ(hp->Value(), 0);
    EXPECT_EQ(manager->countParts, 1);
}

}  // namespace
}  // namespace rb
