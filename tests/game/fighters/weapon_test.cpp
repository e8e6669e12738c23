/*
 * Puts catalogue weapons in a fighter's hands and checks them through physics, timers and events:
 * how the hands join a weapon, how firearms, blades and throwables strike, and when a weapon is
 * let go or handed over. Spawn makes the weapon, TakeWeapon starts the grip, and Frames lets
 * hands, joints and clocks move on. Contacts are mostly built by hand and passed to
 * OnCollisionEnter2D, so that speeds can sit exactly on a limit. Clocks such as currentRate are
 * set directly for the same reason, instead of being waited for.
 */
#include <cstdio>
// The weapon kinds on a real fighter, with the catalogue's weapons.
#include "game/fighters/weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/catalogue/items_catalogue.h"
#include "content/fighter/fighter_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/animation_handler.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/body/trigger_component.h"
#include "game/effects/blood_manager.h"
#include "game/fighters/long_range.h"
#include "game/fighters/melee.h"
#include "game/fighters/player.h"
#include "game/fighters/projectile.h"
#include "game/fighters/throwen.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "helpers/standing_fighter_test.h"

namespace rb {
namespace {

class WeaponTest : public StandingFighterTest {
protected:
    // Makes the catalogue's weapon by title, near the fighter unless told otherwise, and returns
    // its component of the kind asked for. The kind must match the title, as the tests use the
    // result unchecked.
    template <typename Kind>
    Kind* Spawn(const std::string& title, Vec2 at = {0.4f, 0.3f}) {
        GameObject* object = scene->Instantiate(CatalogueTemplate(title), at, 0);
        return object->GetComponent<Kind>();
    }
};

TEST(RestRotationForDir, IsTheAngleOfTheDirectionFromRight) {
    struct {
        Vec2 dir;
        float rest;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, -180}, {{0, -1}, -90}, {{0, 0}, -90}, {{1, 1}, 45}};
    for (const auto& c : cases)
        EXPECT_NEAR(RestRotationForDir(c.dir), c.rest, 1e-3f) << c.dir.x << ", " << c.dir.y;
}

TEST_F(WeaponTest, TurningMirrorsOnceAndFlipsTheRestRotation) {
    auto* sword = Spawn<Melee>("Sword");
    // Turning mirrors the angle as 180 minus itself: 30 becomes 150, and turning back gives 180 -
    // 150 = 30. Without a guard for an unchanged facing, the second turn left would already undo
    // the first.
    sword->RestRotation = 30;
    sword->Rotate(-1);
    EXPECT_FLOAT_EQ(sword->RestRotation, 150);
    EXPECT_LT(sword->transform().localScale().y, 0);
    sword->Rotate(-1);
    EXPECT_FLOAT_EQ(sword->RestRotation, 150) << "the same facing twice changes nothing";
    sword->Rotate(1);
    EXPECT_FLOAT_EQ(sword->RestRotation, 30);
    EXPECT_GT(sword->transform().localScale().y, 0);
}

TEST_F(WeaponTest, TakingJoinsTheRightHandClosesOffersAndRampsTheForce) {
    auto* sword = Spawn<Melee>("Sword");
    std::vector<Player*> exits;
    // Listening starts before the take, because the event is raised during that call. The player
    // it carries is null, so it names no single fighter as leaving.
    EventsHolder::weaponTriggerExit.AddListener([&](Player* who, Weapon* what) {
        if (what == sword) exits.push_back(who);
    });
    fighter->TakeWeapon(sword);
    EXPECT_EQ(exits, std::vector<Player*>{nullptr});
    EXPECT_TRUE(sword->IsTaked());
    std::vector<HingeJoint2D*> joints;
    sword->gameObject()->GetComponents(joints);
    // A one-handed weapon gets a single hinge, to the right arm, and it exists as soon as
    // TakeWeapon returns.
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints.front()->connectedBody(), fighter->Ragdoll()->rightArm);
    EXPECT_LT(
        Vec2::Distance(sword->jointFirst.hilt->position(), fighter->Ragdoll()->rightHandPoint->position()),
        0.02f)
        << "the hilt sits on the hand point";
    // The turning force grows over time instead of starting at full strength. It is compared as a
    // share of maxForce, so the check holds whatever the sword's own strength is.
    Frames(10);
    EXPECT_NEAR(sword->forceRotation / sword->maxForce, 0.6f, 0.05f) << "60 % after ten frames";
    Frames(20);
    EXPECT_NEAR(sword->forceRotation / sword->maxForce, 0.98f, 0.02f);
    fighter->ThrowWeapon(sword);
    // The joint is looked for one frame later, since a destroyed component leaves its object only
    // at the end of the frame.
    Frames(1);
    sword->gameObject()->GetComponents(joints = {});
    EXPECT_TRUE(joints.empty());
    EXPECT_FALSE(sword->IsTaked());
}

TEST_F(WeaponTest, ATwoHandedGripIsJoinedOnlyWhenTheLeftHandArrives) {
    auto* greatsword = Spawn<Melee>("Greatsword");
    fighter->TakeWeapon(greatsword);
    // Collects the hinges afresh at each call, because the second one appears while the test is
    // running.
    auto hinges = [&] {
        std::vector<HingeJoint2D*> joints;
        greatsword->gameObject()->GetComponents(joints);
        return joints;
    };
    EXPECT_EQ(hinges().size(), 1u);
    Frames(50);  // 0.83 s: the left arm has not even started
    EXPECT_EQ(hinges().size(), 1u);
    // Waits for at most 240 more frames, 4 s, and stops as soon as the second hinge is there.
    for (int i = 0; i < 240 && hinges().size() < 2; ++i) Frames(1);
    ASSERT_EQ(hinges().size(), 2u);
    // The left hand's hinge was added last, so it is the last in the list.
    EXPECT_EQ(hinges().back()->connectedBody(), fighter->Ragdoll()->leftArm);
}

TEST_F(WeaponTest, ATwoHandedWeaponLetGoBeforeTheLeftHandArrivesStaysFree) {
    auto* greatsword = Spawn<Melee>("Greatsword");
    fighter->TakeWeapon(greatsword);
    Frames(50);
    // Let go while the left hand is still on its way. A reach that went on regardless would tie
    // the arm to a weapon that nobody holds.
    fighter->ThrowWeapon(greatsword);
    Frames(300);  // longer than the left hand takes to reach a held hilt
    EXPECT_FALSE(greatsword->IsTaked());
    EXPECT_EQ(greatsword->GetComponent<HingeJoint2D>(), nullptr);
}

TEST_F(WeaponTest, AKnockedOutFighterLetsGoOfItsWeapon) {
    auto* sword = Spawn<Melee>("Sword");
    fighter->TakeWeapon(sword);
    Frames(5);
    // Setting the flag does nothing by itself: the weapon is dropped in the frames that follow, so
    // two are run before the check.
    fighter->Ragdoll()->IsDestroyed = true;
    Frames(2);
    EXPECT_FALSE(sword->IsTaked());
    EXPECT_TRUE(fighter->Weapons.empty());
    EXPECT_EQ(sword->GetComponent<HingeJoint2D>(), nullptr);
}

TEST_F(WeaponTest, AFirearmFiresOnlyOnceItsClockIsStrictlyPastTheRate) {
    auto* rifle = Spawn<LongRange>("Rifle");
    fighter->TakeWeapon(rifle);
    Frames(2);
    // Bullets come from a pool that counts how many it has made. The count is taken before the
    // attack and must be the same after it.
    const int madeBefore = ObjectPools::Of(*scene).MadeCount(rifle->projectileTemplate.name);
    // The clock stands exactly at the rate, which is not enough, as it has to be past it. The aim
    // still changes: the direction (0, 1) gives a rest angle of 90.
    rifle->currentRate = rifle->rateOfFire;
    rifle->Attack({0, 1});
    EXPECT_FLOAT_EQ(rifle->RestRotation, 90) << "it aims";
    EXPECT_FLOAT_EQ(rifle->currentRate, rifle->rateOfFire) << "but does not fire";
    EXPECT_EQ(ObjectPools::Of(*scene).MadeCount(rifle->projectileTemplate.name), madeBefore);
    // The smallest step above the rate that a float can hold. It goes upwards only while the rate
    // is below 1, the value stepped towards. The clock back at zero is the sign of a shot.
    rifle->currentRate = std::nextafter(rifle->rateOfFire, 1.0f);
    rifle->Attack({1, 0});
    EXPECT_FLOAT_EQ(rifle->currentRate, 0);
}

// F fires the way the fighter faces, whichever way he faced when he took the gun and walked since.
TEST_F(WeaponTest, APistolFiresTheWayTheFighterFaces) {
    struct {
        // All four pairs of facing, so a pistol mirrored when taken and one turned afterwards are
        // both tried in each direction.
        int takenFacing, walked;
    } cases[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("taken facing " + std::to_string(c.takenFacing) + ", walked " +
                     std::to_string(c.walked));
        // The stick held: a move every frame, no let-go before the key.
        auto walk = [this](int dir) {
            for (int i = 0; i < 30; ++i) {
                fighter->Move(dir > 0 ? Vec2::right() : Vec2::left());
                Frames(1);
            }
        };
        walk(c.takenFacing);
        // The hip's position is read anew for each case, because the walks have moved the fighter.
        auto* pistol = Spawn<LongRange>("Pistol", fighter->Hip()->position());
        fighter->TakeWeapon(pistol);
        fighter->Idle();
        Frames(120);  // past the pistol's settling on the hand
        walk(c.walked);
        ASSERT_EQ(fighter->Dir(), c.walked);
        // The clock is pushed well past the rate, so the attack fires at once and does not depend
        // on how long the walks took.
        pistol->currentRate = pistol->rateOfFire + 1;
        fighter->Attack();
        Projectile* bullet = nullptr;
        // Spent bullets stay in the scene as inactive objects of the pool, so only an active one
        // can be the shot just fired.
        for (Projectile* flying : scene->FindObjectsOfType<Projectile>())
            if (flying->gameObject()->activeSelf()) bullet = flying;
        ASSERT_NE(bullet, nullptr);
        // The product is positive only when both signs agree: a bullet flying at -20 for a fighter
        // walking -1 gives 20.
        EXPECT_GT(bullet->GetComponent<Rigidbody2D>()->velocity().x * static_cast<float>(c.walked), 0);
        // Each case clears up after itself. A weapon still in hand or a bullet still active would
        // be mistaken for the next case's own.
        fighter->ThrowAllWeapons();
        fighter->Idle();
        scene->Destroy(pistol->gameObject());
        scene->Destroy(bullet->gameObject());
        Frames(2);
    }
}

TEST_F(WeaponTest, ABurstReusesPooledBulletsOnceWarm) {
    auto* rifle = Spawn<LongRange>("Rifle");
    fighter->TakeWeapon(rifle);
    // Every shot forces the clock past the rate and then runs three frames, so the burst is faster
    // than the weapon's own rate and many bullets are in the air together.
    auto burst = [&](int shots) {
        for (int i = 0; i < shots; ++i) {
            rifle->currentRate = rifle->rateOfFire + 1;
            // Aimed low: the recoil climbs over a burst, and every bullet must still meet the
            // floor or the wall.
            rifle->Attack({1, -0.25f});
            Frames(3);
        }
        Frames(120);  // every bullet has met the floor or the wall by now
    };
    // The first burst fills the pool with as many bullets as are ever out at once. The second, of
    // the same length, must then find enough of them returned and make no new ones.
    burst(20);
    for (Projectile* b : scene->FindObjectsOfType<Projectile>())
        fprintf(stderr, "B %.2f %.2f\n", b->transform().position().x, b->transform().position().y);
    fprintf(stderr, "rot %.1f hip %.2f %.2f\n", rifle->transform().rotation(), fighter->Hip()->position().x,
            fighter->Hip()->position().y);
    const int made = ObjectPools::Of(*scene).MadeCount(rifle->projectileTemplate.name);
    EXPECT_GT(made, 0);
    burst(20);
    EXPECT_EQ(ObjectPools::Of(*scene).MadeCount(rifle->projectileTemplate.name), made);
}

// A bullet's contact, from the bullet's side, as the physics layer delivers it.
Collision2D BulletContact(GameObject& other, Vec2 point, Vec2 relativeVelocity) {
    Collision2D contact;
    contact.gameObject = &other;
    // The velocity is given both for the whole collision and for its one contact point, so a
    // weapon may read either.
    contact.relativeVelocity = relativeVelocity;
    contact.contactCount = 1;
    contact.contacts[0].point = point;
    contact.contacts[0].relativeVelocity = relativeVelocity;
    return contact;
}

TEST_F(WeaponTest, ABulletHurtsOnceSplashesOnceAndGoesFromEightyUp) {
    auto* rifle = Spawn<LongRange>("Rifle");
    fighter->TakeWeapon(rifle);
    rifle->currentRate = rifle->rateOfFire + 1;
    // Shot is called directly, which gives the test the bullet to hold and leaves out the aiming.
    Projectile* bullet = rifle->Shot(Projectile::GenerateID());
    ASSERT_NE(bullet, nullptr);
    EXPECT_GE(*bullet->ID, Projectile::kMinID);
    EXPECT_LE(*bullet->ID, Projectile::kMaxID);
    GameObject* target = scene->CreateObject("Target");
    auto* hp = target->AddComponent<HealthComponent>();
    hp->Init(30);
    // The limit is on the square of the speed. About 8.94 gives 79.9, just under the 80 from which
    // a bullet does harm.
    const float slow = std::sqrt(79.9f);
    bullet->OnCollisionEnter2D(BulletContact(*target, {2, 1}, {-slow, 0}));
    EXPECT_TRUE(bullet->gameObject()->activeSelf()) << "79.9 only bounces the bullet";
    EXPECT_FLOAT_EQ(hp->Value(), 30);
    // Exactly 80 already counts, so this limit includes its own value, unlike the firearm's rate.
    const Collision2D fast = BulletContact(*target, {2, 1}, {-std::sqrt(80.0f), 0});
    bullet->OnCollisionEnter2D(fast);
    bullet->OnCollisionEnter2D(fast);  // a second contact of the same step
    // One hit costs the bullet's own damage plus the rifle's. The repeated contact adds nothing,
    // as the bullet is spent by the first.
    EXPECT_FLOAT_EQ(hp->Value(), 30 - (bullet->DamageValue() + rifle->Damage()));
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "back in the pool";
    std::vector<GameObject*> splashes;
    // A splash may be built from several sprites, so they are traced to their root objects and
    // each root is counted once.
    for (SpriteRenderer* sprite : scene->FindObjectsOfType<SpriteRenderer>())
        if (GameObject* root = sprite->transform().root()->gameObject(); root->name() == "Bullet Splash")
            if (std::find(splashes.begin(), splashes.end(), root) == splashes.end()) splashes.push_back(root);
    ASSERT_EQ(splashes.size(), 1u) << "one splash per bullet";
    GameObject* splash = splashes.front();
    // The bullet's relative velocity points to -x, so 0.1 against it moves the splash from 2 to
    // 2.1 and leaves y at 1.
    EXPECT_NEAR(splash->transform().position().x, 2.1f, 1e-4f)
        << "0.1 from the contact, against its velocity";
    EXPECT_NEAR(splash->transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(splash->transform().up().x, 1.0f, 1e-4f) << "pointing against the relative velocity";
}

TEST_F(WeaponTest, ABladeIgnoresFifteenAndHurtsOncePerAttackRate) {
    auto* sword = Spawn<Melee>("Sword");
    GameObject* target = scene->CreateObject("Target");
    auto* hp = target->AddComponent<HealthComponent>();
    hp->Init(30);
    Frames(1);  // the health starts full
    Collision2D contact = BulletContact(*target, {5, 5}, {-15, 0});
    // The contact names the sword's own collider as the part that struck, which the shared helper
    // leaves unset.
    contact.thisCollider = sword->Collider();
    // The time since the last hit is set high, so only the speed can decide about the first
    // contact.
    sword->hitResetTimer = 1;
    sword->OnCollisionEnter2D(contact);
    EXPECT_FLOAT_EQ(hp->Value(), 30) << "exactly 15 is ignored";
    // Sixteen is the first whole speed above the limit. The same contact is used again after the
    // wait, so only the time differs there.
    contact.relativeVelocity = {-16, 0};
    sword->OnCollisionEnter2D(contact);
    EXPECT_FLOAT_EQ(hp->Value(), 30 - sword->damage);
    Frames(12);  // 0.2 s
    sword->OnCollisionEnter2D(contact);
    EXPECT_FLOAT_EQ(hp->Value(), 30 - sword->damage) << "too soon after the last hit";
    const float rest = sword->RestRotation;
    sword->Attack({0, 1});
    EXPECT_FLOAT_EQ(sword->RestRotation, rest) << "a blade does not aim";
}

// Walking into a body with a sword in hand never sticks it there; a swing may.
TEST_F(WeaponTest, AHeldBladeSticksOnlyInASwing) {
    auto* sword = Spawn<Melee>("Sword");
    fighter->TakeWeapon(sword);
    Frames(30);
    GameObject* target = scene->CreateObject("Target");
    target->transform().SetPosition({3, 3});
    auto* body = target->AddComponent<Rigidbody2D>();
    // A kinematic body is not pushed by contacts or pulled down by gravity, so the target stays
    // where the blade's contact is worked out.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = target->AddComponent<BoxCollider2D>();
    // Health enough to outlast the dozens of contacts that follow.
    target->AddComponent<HealthComponent>()->Init(1000);
    Frames(1);
    ASSERT_NE(sword->blade, nullptr);
    // Passes one contact to the sword as if the blade's trigger were inside the target. The
    // trigger is set anew each time, and the speed of 20 is above the 15 that a blade ignores.
    auto contact = [&] {
        sword->blade->triggered = true;
        sword->blade->collision = box;
        Collision2D c =
            BulletContact(*target, box->ClosestPoint(sword->blade->transform().position()), {-20, 0});
        c.thisCollider = sword->Collider();
        c.collider = box;
        c.rigidbody = body;
        sword->OnCollisionEnter2D(c);
    };
    fighter->Move(Vec2::right());
    // Sticking is left to chance in a swing, so one contact would prove little. At 6 in 10, thirty
    // misses in a row have a chance of about 1 in 10^12.
    for (int i = 0; i < 30; ++i) contact();
    EXPECT_FALSE(sword->bladeJoint) << "walking";
    fighter->Idle();
    fighter->Attack();
    ASSERT_EQ(fighter->PlayerState, PlayerState::Attack);
    // Stops at the first contact that sticks. No frames are run, so the attack cannot end in the
    // middle of the loop.
    for (int i = 0; i < 30 && !sword->bladeJoint; ++i) contact();
    EXPECT_TRUE(sword->bladeJoint) << "6 in 10 contacts of a swing stick";
}

TEST_F(WeaponTest, AThrowableIsRaisedOnlyByMoreThanItsPower) {
    // Power equal to what the boulder asks for, and one more: 30 fails and 31 succeeds.
    for (int power : {30, 31}) {
        auto* boulder = Spawn<Throwen>("Boulder");
        boulder->powerForGotUp = 30;
        fighter->totalPower = power;
        // Set again in each round, or a -1 left by an earlier round could pass for a new raise.
        fighter->leftArmTop->SetSortingOrder(5);
        fighter->ThrowenWeapon_Captured(boulder);
        EXPECT_EQ(fighter->leftArmTop->sortingOrder() == -1, power == 31) << "totalPower " << power;
        scene->Destroy(boulder->gameObject());
    }
}

TEST_F(WeaponTest, AThrowGivesPowerShotTimesTotalPowerOnceAndLetsGo) {
    auto* boulder = Spawn<Throwen>("Boulder", {0.4f, 0.55f});
    boulder->powerShot = 10;
    fighter->TakeWeapon(boulder);
    fighter->totalPower = 40;
    Rigidbody2D* body = boulder->Body();
    const Vec2 before = body->velocity();
    boulder->Attack({1, 0});
    // Change of velocity times mass gives the impulse back, so the boulder's weight drops out: 10
    // times 40 is 400, all of it along x.
    const Vec2 impulse = (body->velocity() - before) * body->mass();
    EXPECT_NEAR(impulse.x, 400, 0.5f);
    EXPECT_NEAR(impulse.y, 0, 0.5f);
    Frames(1);
    const Vec2 after = body->velocity();
    // The boulder is still in hand at this moment, so the throw itself has to remember that it was
    // already made.
    boulder->Attack({1, 0});
    EXPECT_EQ(body->velocity().x, after.x) << "a second attack in the next frame does nothing";
    Frames(10);
    EXPECT_TRUE(fighter->Weapons.empty()) << "let go 0.07 s later";
}

TEST_F(WeaponTest, AThrowableIsCapturedOnceAfterBothGripsAndAPause) {
    auto* boulder = Spawn<Throwen>("Boulder", {0.4f, 0.55f});
    int captures = 0;
    fighter->TakeWeapon(boulder);
    // The fighter's own handler is kept and called from the counting one, so the capture still has
    // its usual effect.
    auto holder = boulder->captured;
    boulder->captured = [&](Throwen* held) {
        ++captures;
        EXPECT_EQ(held->countJoints, 2);
        holder(held);
    };
    for (int i = 0; i < 400 && boulder->countJoints < 2; ++i) {
        Frames(1);
        // Checked in every frame of the wait, so a capture that came with only one hand on the
        // boulder would be caught.
        EXPECT_EQ(captures, 0);
    }
    ASSERT_EQ(boulder->countJoints, 2) << "both hands reached their grips";
    // 40 frames are 0.67 s and 55 are 0.92 s, so the pause after the second grip ends between the
    // two checks. Sixty more frames show that the capture does not repeat.
    Frames(40);  // 0.67 s
    EXPECT_EQ(captures, 0);
    Frames(15);
    EXPECT_EQ(captures, 1);
    Frames(60);
    EXPECT_EQ(captures, 1);
    const float rest = boulder->RestRotation;
    boulder->Rotate(-1);
    EXPECT_FLOAT_EQ(boulder->RestRotation, rest) << "a throwable is not mirrored";
}

TEST_F(WeaponTest, AFighterNearAFreeWeaponIsOfferedItAndToldWhenItLeft) {
    auto* sword = Spawn<Melee>("Sword", {6, 0.2f});
    std::vector<std::pair<Player*, double>> offers, exits;
    EventsHolder::weaponTriggered.AddListener([&](Player* who, Weapon* what) {
        // The range may hold other weapons, so only events about this sword are kept.
        if (what == sword) offers.emplace_back(who, Time::time);
    });
    EventsHolder::weaponTriggerExit.AddListener([&](Player* who, Weapon* what) {
        if (what == sword) exits.emplace_back(who, Time::time);
    });
    Frames(10);
    EXPECT_TRUE(offers.empty());
    sword->transform().SetPosition({0.3f, 0.2f});
    Frames(3);
    // An offer may be repeated while the fighter stays near, so the test asks only that there is
    // one and that the first names him.
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front().first, fighter);
    EXPECT_EQ(sword->playersTriggered, std::vector<Ref<Player>>{Ref<Player>(fighter)});
    sword->transform().SetPosition({6, 0.2f});
    Frames(3);
    EXPECT_TRUE(exits.empty()) << "the leave report waits 0.3 s";
    // With the three frames before, 23 have passed since the sword was moved, about 0.38 s and so
    // beyond the wait. Exactly one report must have come.
    Frames(20);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.front().first, fighter);
}

TEST_F(WeaponTest, BulletsOutliveEightSecondsUnlessTheLevelDestroysThem) {
    auto* rifle = Spawn<LongRange>("Rifle");
    for (bool destroy : {false, true}) {
        GameManager::DESTROY_BULLET = destroy;
        Projectile* bullet = rifle->Shot(Projectile::GenerateID());
        bullet->Body()->SetSimulated(false);  // hanging in the air, meeting nothing
        // The bullet is 0.01 s short of its limit. A frame lasts about 0.017 s, so two frames
        // carry it past.
        bullet->Lifetime = Projectile::kMaxLifetime - 0.01f;
        Frames(2);
        EXPECT_EQ(bullet->gameObject()->activeSelf(), !destroy) << "DESTROY_BULLET " << destroy;
    }
    // The flag is static and outlives the test, so it is put back for the ones that run after it.
    GameManager::DESTROY_BULLET = false;
}

TEST_F(WeaponTest, OnlyAFriendlyAIFightersZoneHandsOverADroppedWeapon) {
    struct {
        FighterRole role;
        bool hands;
    } cases[] = {{{Team::Friendly, false, true}, true}, {{Team::Hostile, false, true}, false}};
    float x = 3;
    for (const auto& c : cases) {
        Player* mate = SpawnFighter(*scene, {x, 0}, c.role);
        Frames(5);
        auto* axe = Spawn<Melee>("Axe", {x + 6, 2});
        // The first event tells the game that the user is dragging the axe, the one with null that
        // he has let it go. The axe is moved to the hip in between, so it is dropped inside the
        // fighter's zone.
        EventsHolder::onPlayerKeepItem.Invoke(axe->gameObject());
        axe->transform().SetPosition(mate->Hip()->position());
        EventsHolder::onPlayerKeepItem.Invoke(nullptr);
        Frames(20);
        // The empty check comes first, because front must not be called on an empty list.
        EXPECT_EQ(!mate->Weapons.empty() && mate->Weapons.front() == axe, c.hands)
            << (c.role.team == Team::Friendly ? "friendly" : "hostile");
        // The next fighter stands four units further on, away from the one before, so that each
        // axe has a single taker.
        x += 4;
    }
}

}  // namespace
}  // namespace rb
