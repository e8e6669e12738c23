// Objects that go while others hold them: every holder carries on, and a holder that forgets to
// test its reference stops at once, named, in the strict builds.
#include <gtest/gtest.h>

#include <vector>

#include "content/props/prop_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/virtual_camera.h"
#include "game/body/stickman_controller.h"
#include "game/control/input_handler.h"
#include "game/explosives/bottle.h"
#include "game/fighters/melee.h"
#include "game/fighters/weapon.h"
#include "game/flow/camera_controller.h"
#include "game/flow/world_bounds.h"
#include "helpers/pointer_test.h"

namespace rb {
namespace {

// Half a minute of frames: longer than any slow motion lasts.
constexpr int kFramesToWait = 1800;

class ObjectLifetimesTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        user = Fighter(true);
        dummy = Fighter(false);
        world = scene->FindObjectOfType<WorldBounds>();
        ASSERT_TRUE(user && dummy && world);
    }
    // Puts every body of `object` below the world, where the bounds take it on the next step.
    void Drop(GameObject& object) const {
        std::vector<Rigidbody2D*> bodies;
        object.GetComponentsInChildren(bodies);
        for (Rigidbody2D* body : bodies) body->SetPosition({body->position().x, world->bounds.y - 5});
    }
    // What the player and the game ask of every fighter, each key of the level held and let go.
    void UseEveryHolder() {
        for (Player* fighter : {user, dummy}) {
            fighter->Move({1, 0});
            fighter->Attack({1, 0});
            fighter->Idle();
            fighter->Move({-1, 0});
            fighter->ThrowAllWeapons();
        }
        for (KeyCode key : {KeyCode::E, KeyCode::Q, KeyCode::F, KeyCode::D}) {
            input->PressKey(input->frame(), key);
            input->ReleaseKey(input->frame() + 2, key);
            Frames(4);
        }
        EventsHolder::onBtnCamClicked.Invoke();
        Frames(120);
    }

    Player* user = nullptr;
    Player* dummy = nullptr;
    WorldBounds* world = nullptr;
};

TEST_F(ObjectLifetimesTest, AHeldWeaponThatLeavesTheWorldLeavesEmptyHands) {
    std::vector<Weapon*> rack = scene->FindObjectsOfType<Weapon>();
    ASSERT_GE(rack.size(), 2u);
    user->TakeWeapon(rack[0]);
    dummy->TakeWeapon(rack[1]);
    Frames(10);
    ASSERT_NE(user->WeaponSet(), WeaponSet::None);
    std::vector<Weapon*> thrown;
    EventsHolder::weaponThrowed.AddListener([&](Player*, Weapon* weapon) { thrown.push_back(weapon); });
    const Ref<Weapon> mine(rack[0]), its(rack[1]);

    Drop(*rack[0]->gameObject());
    Drop(*rack[1]->gameObject());
    Frames(2);

    ASSERT_FALSE(mine);
    ASSERT_FALSE(its);
    EXPECT_EQ(thrown, (std::vector<Weapon*>{rack[0], rack[1]})) << "told as a weapon let go";
    for (Player* fighter : {user, dummy}) {
        EXPECT_TRUE(fighter->Weapons.empty());
        EXPECT_EQ(fighter->WeaponSet(), WeaponSet::None);
        EXPECT_FLOAT_EQ(fighter->DistanceToAttack(), Player::kFistDistanceToAttack);
    }
    UseEveryHolder();
    EXPECT_TRUE(user->gameObject()->activeInHierarchy());
}

TEST_F(ObjectLifetimesTest, AFighterThatGoesLetsGoOfItsWeapon) {
    Melee* blade = scene->FindObjectOfType<Melee>();
    ASSERT_NE(blade, nullptr);
    dummy->TakeWeapon(blade);
    Frames(10);
    ASSERT_TRUE(blade->IsTaked());
    const Ref<Player> holder(dummy);
    const Ref<Melee> held(blade);

    scene->Destroy(dummy->gameObject());
    Frames(2);

    ASSERT_FALSE(holder);
    ASSERT_TRUE(held);
    EXPECT_FALSE(blade->IsTaked());
    EXPECT_EQ(blade->GetComponent<HingeJoint2D>(), nullptr);
    dummy = user;  // nothing of the dummy is used from here on
    UseEveryHolder();
    ASSERT_TRUE(held);
    user->TakeWeapon(blade);
    Frames(10);
    EXPECT_TRUE(blade->IsTaked()) << "free for another fighter";
}

// A zombie that teleports away, or falls out of the world, with a blade stuck in it.
TEST_F(ObjectLifetimesTest, ABladeStuckInAFighterThatGoesFallsFreeForTheNextHand) {
    Melee* blade = scene->FindObjectOfType<Melee>();
    ASSERT_NE(blade, nullptr);
    auto* stuck = blade->gameObject()->AddComponent<FixedJoint2D>();
    stuck->SetConnectedBody(dummy->Hip()->gameObject()->GetComponent<Rigidbody2D>());
    blade->bladeJoint = stuck;
    Frames(2);
    ASSERT_TRUE(stuck->isConnected());

    dummy->gameObject()->SetActive(false);
    scene->Destroy(dummy->gameObject());
    dummy = user;  // nothing of the dummy is used from here on
    Frames(60);

    ASSERT_TRUE(Ref<Melee>(blade));
    EXPECT_FALSE(stuck->isConnected());
    EXPECT_FALSE(blade->IsTaked());
    user->TakeWeapon(blade);
    Frames(10);
    EXPECT_TRUE(blade->IsTaked());
    EXPECT_EQ(blade->owner.Get(), user);
}

TEST_F(ObjectLifetimesTest, AGrabbedBodyThatGoesLetsItsHoldersGo) {
    Bottle* bottle = scene->FindObjectOfType<Bottle>();
    ASSERT_NE(bottle, nullptr);
    GameObject* crate = scene->Instantiate(CrateTemplate(), user->Hip()->position() + Vec2{1.5f, 1}, 0);
    Frames(2);
    // The mouse drags the crate; the fighter's hand takes the bottle.
    input->MovePointer(input->frame(), PixelsOver(crate->transform().position()));
    input->PressButton(input->frame(), 0);
    Frames(3);
    ASSERT_NE(scene->Find(InputHandler::kHookName), nullptr) << "the crate is on the hook";
    bottle->transform().SetPosition(user->ragdoll->rightHandPoint->position());
    user->BentDown(bottle->GetComponentInChildren<Collider2D>());
    Frames(3);
    const Ref<GameObject> crateRef(crate), bottleRef(bottle->gameObject());

    Drop(*crate);
    Drop(*bottle->gameObject());
    Frames(2);

    ASSERT_FALSE(crateRef);
    ASSERT_FALSE(bottleRef);
    input->MovePointer(input->frame(), PixelsOver(user->Hip()->position() + Vec2{2, 1}));
    Frames(5);
    input->ReleaseButton(input->frame(), 0);
    Frames(2);
    EXPECT_EQ(scene->Find(InputHandler::kHookName), nullptr) << "the hook goes when the button is let go";
    user->ImmediateThrowItems();
    UseEveryHolder();
    EXPECT_TRUE(user->TakedItemsJoints.empty());
}

TEST_F(ObjectLifetimesTest, ACameraTargetThatGoesLeavesTheCamerasOnTheRest) {
    auto* cameras = scene->FindObjectOfType<CameraController>();
    ASSERT_TRUE(cameras && cameras->cam && cameras->enemyCam);
    const double punched = Time::time;
    EventsHolder::onCritPunch.Invoke(dummy);  // the main camera follows the victim for a while
    EventsHolder::onBtnCamClicked.Invoke();   // and the enemy camera shows it
    Frames(5);
    const Ref<Player> victim(dummy);

    Drop(*dummy->gameObject());
    Frames(2);

    ASSERT_FALSE(victim);
    dummy = user;  // nothing of the dummy is used from here on
    UseEveryHolder();
    // A critical punch slows the game down: its time, not the frames, brings the camera back.
    for (int frame = 0; frame < kFramesToWait && Time::time < punched + CameraController::kCritFollowSeconds;
         ++frame)
        Frames(1);
    EXPECT_EQ(cameras->cam->followTarget(), user->Hip()) << "back on the user's fighter";
}

// A holder that uses its reference without testing it.
class CarelessHolder : public Component {
public:
    Ref<Weapon> held;
    void Update() override { held->Idle(); }
};

TEST_F(ObjectLifetimesTest, AHolderThatUsesADestroyedObjectStopsAtOnceNamed) {
    ASSERT_TRUE(Contract::Strict()) << "test binaries run strict";
    Weapon* weapon = scene->FindObjectOfType<Weapon>();
    ASSERT_NE(weapon, nullptr);
    scene->CreateObject("Careless")->AddComponent<CarelessHolder>()->held = weapon;
    Frames(2);
    scene->Destroy(weapon->gameObject());
#ifdef RAGBRAWL_SANITIZED
    // The sanitizers' stack names the holder's own code: its method (qualified or not), file and line.
    EXPECT_DEATH(Frames(2),
                 "Ref<rb::Weapon> was used after its object was destroyed(.|\n)*in [^\n]*Update[^\n]*"
                 "object_lifetimes_test");
#else
    EXPECT_DEATH(Frames(2), "Ref<rb::Weapon> was used after its object was destroyed");
#endif
}

}  // namespace
}  // namespace rb
