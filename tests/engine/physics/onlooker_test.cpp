// Whoever only watches a level must not change it: what an onlooker's queries and reads see is
// made no sooner than it would be unwatched, so the level goes on exactly as it would unwatched.
#include <functional>

#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_onlooker.h"
#include "physics_fixture.h"

namespace rb {
namespace {

class OnlookerTest : public PhysicsTest {
protected:
    GameObject* Box(Scene& into, std::string name, Vec2 position, RigidbodyType2D type) {
        GameObject* object = into.CreateObject(std::move(name));
        object->transform().SetPosition(position);
        object->AddComponent<Rigidbody2D>()->SetBodyType(type);
        object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return object;
    }
    // In one frame a block is hung from an anchor and then pushed aside; `look` runs between the
    // two. The joint waits to be made, and where the block is when it is made is where it hangs.
    uint64_t Play(Scene& into, const std::function<void()>& look) {
        Scene::SetActive(&into);
        GameObject* anchor = Box(into, "anchor", {0, 5}, RigidbodyType2D::Kinematic);
        GameObject* block = Box(into, "block", {0, 3.5f}, RigidbodyType2D::Dynamic);
        Run(into, 5);
        block->AddComponent<HingeJoint2D>()->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
        look();
        block->transform().SetPosition({1, 3.5f});
        Run(into, 60);
        Scene::SetActive(&scene);
        return PhysicsWorld::StateHash(into);
    }
    void Run(Scene& which, int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(which, Time::fixedDeltaTime);
    }
};

TEST_F(OnlookerTest, AnOnlookersQueriesAndReadsLeaveTheLevelAsItWouldGoUnwatched) {
    const uint64_t unwatched = Play(scene, [] {});
    struct Look {
        const char* what;
        std::function<void(Scene&)> look;
    } looks[] = {
        {"a ray",
         [](Scene&) {
             Physics2D::RaycastAll({0, 0}, {0, 1}, 10);
         }},
        {"a circle overlap",
         [](Scene&) {
             Physics2D::CircleCastAll({0, 3.5f}, 2, Vec2::zero(), 0);
         }},
        {"a body's centre of mass",
         [](Scene& in) { in.Find("block")->GetComponent<Rigidbody2D>()->worldCenterOfMass(); }},
        {"a collider's bounds", [](Scene& in) { in.Find("block")->GetComponent<BoxCollider2D>()->bounds(); }},
    };
    for (const Look& look : looks) {
        Scene watched{"watched"};
        EXPECT_EQ(Play(watched,
                       [&] {
                           const PhysicsOnlooker onlooker;
                           look.look(watched);
                       }),
                  unwatched)
            << look.what;
    }
}

TEST_F(OnlookerTest, AnOnlookerSeesWhatIsMadeAndTheNextQueryMakesWhatWaits) {
    GameObject* wall = scene.CreateObject("wall");
    wall->transform().SetPosition({3, 0});
    auto* shape = wall->AddComponent<BoxCollider2D>();
    shape->SetSize({1, 4});
    {
        const PhysicsOnlooker onlooker;
        EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 10).empty()) << "the wall is not made yet";
        EXPECT_EQ(shape->bounds().height, 0);
    }
    ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10).size(), 1u);
    EXPECT_NEAR(shape->bounds().height, 4, 0.05f);
}

}  // namespace
}  // namespace rb
