// The soak counts a body beyond the world's bounds only when the bounds missed it: not one that
// went out as the game was paused, which the bounds take at the first step after the pause.
#include "app/soak/beyond_bounds_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/props/prop_templates.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/flow/world_bounds.h"
#include "game/interface/pause/pause_menu.h"
#include "helpers/sandbox_test.h"

namespace rb {
namespace {

class BeyondBoundsWatchTest : public SandboxTest {
protected:
    // The most bodies missed at once over `n` frames.
    int Watch(int n) {
        int peak = 0;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            peak = std::max(peak, watch.Look(PhysicsWorld::Find(*scene)->bodies(), *world));
        }
        return peak;
    }

    BeyondBoundsWatch watch;
    WorldBounds* world = nullptr;
};

TEST_F(BeyondBoundsWatchTest, CountsOnlyTheBodiesTheBoundsMissed) {
    world = scene->FindObjectOfType<WorldBounds>();
    PauseMenu* pause = scene->FindObjectOfType<PauseMenu>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(pause, nullptr);
    struct Case {
        const char* what;
        bool paused;
        bool boundsOn;
        int missed;
    } cases[] = {
        {"taken at the next step", false, true, 0},
        {"out as the game was paused, taken once it goes on", true, true, 0},
        {"left out by bounds switched off", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<GameObject> crate(scene->Instantiate(CrateTemplate(), {2, 0.5f}, 0));
        Frames(2);
        if (c.paused) pause->Open();
        world->SetEnabled(c.boundsOn);
        auto* body = crate->GetComponent<Rigidbody2D>();
        body->SetPosition({0, world->bounds.y - 5});
        int missed = Watch(30);
        if (c.paused) {
            pause->Resume();
            missed = std::max(missed, Watch(30));
        }
        EXPECT_EQ(missed, c.missed);
        EXPECT_EQ(!crate.Get(), c.boundsOn);
        if (crate) scene->Destroy(crate.Get());
        world->SetEnabled(true);
        watch.Clear();
        Frames(2);
    }
}

}  // namespace
}  // namespace rb
