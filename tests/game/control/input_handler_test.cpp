/*
 * Plays scripted mouse, wheel and touch input into a running scene and checks what InputHandler
 * does with it: dragging objects, lifting fighters, zooming and placing items. Events are written
 * to the script against frame numbers counted from the current frame, and nothing happens until
 * Frames plays them. Results are read from the handler's hook, ragdoll and camera, and from
 * EventsHolder listeners that count what was taken, dropped or placed. Screen points are in pixels
 * and are converted with PixelsOver and WorldUnder.
 */
#include "game/control/input_handler.h"

#include <gtest/gtest.h>

#include "content/props/prop_templates.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/rect_transform.h"
#include "game/body/stickman_controller.h"
#include "helpers/pointer_test.h"

namespace rb {
namespace {

class InputHandlerTest : public PointerTest {
protected:
    // The base SetUp has to run first, since it provides the scene searched here. The ASSERTs end
    // SetUp early if the level has no handler or the handler has no camera.
    void SetUp() override {
        PointerTest::SetUp();
        handler = scene->FindObjectOfType<InputHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(handler->cam, nullptr);
    }
    // A mouse drag in pixels: press at `from`, a straight move over `frames`, held, released.
    void MouseDrag(Vec2 from, Vec2 to, int frames, int hold) {
        // All events are laid out ahead from this frame and played together by the Frames call at
        // the end. The button stays down on return, so a test can inspect the held state before it
        // calls Release.
        const int at = input->frame();
        input->MovePointer(at, from);
        input->PressButton(at, 0);
        // Starts at 1 because frame `at` already holds the press at `from`; the last step has a
        // fraction of 1 and lands exactly on `to`.
        for (int i = 1; i <= frames; ++i)
            input->MovePointer(at + i,
                               Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        // The extra frame is the one with the press.
        Frames(frames + hold + 1);
    }
    // Needs a button still held from MouseDrag. The release is scripted for the current frame, and
    // the second frame lets its consequences settle before the checks.
    void Release() {
        input->ReleaseButton(input->frame(), 0);
        Frames(2);
    }
    // Null when nothing has that name, so callers assert before using it.
    GameObject* Crate() const { return scene->Find("Crate"); }

    InputHandler* handler = nullptr;
};

TEST_F(InputHandlerTest, MouseDragCarriesACrateToWhereThePointerWent) {
    GameObject* crate = Crate();
    ASSERT_NE(crate, nullptr);
    const Vec2 from = PixelsOver(crate->transform().position());
    const Vec2 to = from + Vec2{-150, -180};
    int kept = 0, dropped = 0;
    // Adds 1 only when the item reported is this crate; taking something else would leave the
    // count at 0.
    EventsHolder::onPlayerKeepItem.AddListener(crate, [&](GameObject* item) { kept += item == crate; });
    EventsHolder::onPlayerDropItem.AddListener(crate, [&] { ++dropped; });
    MouseDrag(from, to, 20, 40);
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(handler->hook);
    // The target is worked out after the drag, from the view as it then is. The 0.6 allows for the
    // crate trailing or swinging on its hook.
    const Vec2 target = WorldUnder(to);
    EXPECT_LT((crate->transform().position() - target).Magnitude(), 0.6f)
        << "crate at " << crate->transform().position().x << "," << crate->transform().position().y
        << " pointer at " << target.x << "," << target.y;
    Release();
    EXPECT_FALSE(handler->hook) << "the hook goes on release";
    EXPECT_EQ(dropped, 1);
    // The object made for the hook has to leave the scene as well, not just the handler's
    // reference to it.
    EXPECT_EQ(scene->Find(InputHandler::kHookName), nullptr);
}

// A program's hand (the player bot) takes, carries and lets go as the pointer does, with no mouse.
TEST_F(InputHandlerTest, AProgramsDragCarriesACrateAndLetsGo) {
    GameObject* crate = Crate();
    ASSERT_NE(crate, nullptr);
    const Vec2 from = crate->transform().position();
    const Vec2 to = from + Vec2{-1.5f, 1.5f};
    int kept = 0, dropped = 0;
    EventsHolder::onPlayerKeepItem.AddListener(crate, [&](GameObject* item) { kept += item == crate; });
    EventsHolder::onPlayerDropItem.AddListener(crate, [&] { ++dropped; });
    // Dropping with empty hands must raise no event, otherwise listeners would be told of a drop
    // that had no matching take.
    handler->Drop();
    EXPECT_EQ(dropped, 0) << "nothing held, nothing let go";
    // DragTo is called once per frame, as a moving pointer would be. The first point is the
    // crate's own position, which is where it is taken; the other 20 calls must carry on the same
    // hold, hence a count of one.
    for (int i = 0; i <= 20; ++i) {
        handler->DragTo(Vec2::Lerp(from, to, static_cast<float>(i) / 20.0f));
        Frames(1);
    }
    // No DragTo during these frames: the hold lasts, and the crate goes on to the last point given
    // until Drop is called.
    Frames(30);
    EXPECT_EQ(kept, 1) << "taken once";
    EXPECT_LT((crate->transform().position() - to).Magnitude(), 0.6f);
    handler->Drop();
    Frames(2);
    EXPECT_FALSE(handler->hook);
    EXPECT_EQ(dropped, 1);
}

// The pull goes 3 units up, and the hip has to rise by more than 1.5. It need not rise the full 3,
// because the body hangs below the arm and part of the lift goes into straightening him. While he
// is held the handler refers to his ragdoll, and it lets go of that reference on release.
TEST_F(InputHandlerTest, DragOnAFightersArmLiftsHimByThatArm) {
    Player* player = Fighter(true);
    StickmanController* ragdoll = player->Ragdoll();
    Rigidbody2D* arm = nullptr;
    for (const Muscle& muscle : ragdoll->muscles)
        if (muscle.bone->gameObject()->name().rfind("Right Lower Arm", 0) == 0) arm = muscle.bone;
    ASSERT_NE(arm, nullptr);
    GameObject* taken = nullptr;
    // Null items are skipped so that an event without an object cannot wipe out the limb recorded
    // earlier.
    EventsHolder::onPlayerKeepItem.AddListener(arm, [&](GameObject* item) {
        if (item) taken = item;
    });
    const float hipBefore = player->Hip()->position().y;
    const Vec2 grab = arm->worldCenterOfMass();
    const Vec2 from = PixelsOver(grab);
    const Vec2 to = PixelsOver(grab + Vec2{0, 3});
    MouseDrag(from, to, 30, 60);
    EXPECT_EQ(taken, arm->gameObject()) << "the limb under the pointer, before anything else near it";
    EXPECT_EQ(handler->ragdoll.Get(), ragdoll);
    EXPECT_GT(player->Hip()->position().y - hipBefore, 1.5f) << "the fighter hangs from his arm";
    EXPECT_LT((arm->worldCenterOfMass() - WorldUnder(to)).Magnitude(), 0.6f);
    Release();
    EXPECT_FALSE(handler->ragdoll);
}

// A notch changes the size by 0.3 in the opposite direction to the scroll, so -1 adds 0.3.
// Scrolling by 40 would take off 12 and by -5000 would add 1500; both are far outside the range,
// which shows that the result is clamped at each end.
TEST_F(InputHandlerTest, WheelAndPinchZoomWithinThePinchRange) {
    const float start = handler->cam->orthographicSize;
    input->Scroll(input->frame(), {0, -1});  // one notch towards the user shows more
    Frames(2);
    EXPECT_NEAR(handler->cam->orthographicSize, start + 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(InputHandler::currentCamZoom, handler->cam->orthographicSize)
        << "kept for the next level";
    input->Scroll(input->frame(), {0, 40});
    Frames(2);
    EXPECT_FLOAT_EQ(handler->cam->orthographicSize, InputHandler::kMinZoom)
        << "never below the pinch's floor";
    input->Scroll(input->frame(), {0, -5000});
    Frames(2);
    EXPECT_FLOAT_EQ(handler->cam->orthographicSize, InputHandler::kMaxZoom);

    // A size between the limits, so that the pinch can be seen to widen the view and then narrow
    // it without being clamped straight away.
    handler->cam->orthographicSize = 20;
    // Two fingers spreading 30 pixels apart per frame for 0.5 s: the first 0.1 s widens the view,
    // then spreading zooms in.
    const int at = input->frame();
    input->TouchDown(at, 0, {600, 360});
    input->TouchDown(at, 1, {680, 360});
    std::vector<float> sizes;
    // The fingers start 80 pixels apart and end 980 apart, at x 150 and 1130. The whole gesture is
    // scripted before the first of its frames runs.
    for (int i = 1; i <= 30; ++i) {
        input->TouchMove(at + i, 0, {600.0f - 15.0f * i, 360});
        input->TouchMove(at + i, 1, {680.0f + 15.0f * i, 360});
    }
    // One frame for the touches going down and 30 for the moves. sizes[4] is taken after five
    // frames, about 0.083 s, so it still falls within the opening 0.1 s.
    for (int i = 0; i <= 30; ++i) {
        Frames(1);
        sizes.push_back(handler->cam->orthographicSize);
    }
    EXPECT_GT(sizes[4], 20) << "reversed during the first 0.1 s";
    EXPECT_LT(sizes.back(), sizes[4]) << "then spreading shrinks the size";
    for (float size : sizes) {
        EXPECT_GE(size, InputHandler::kMinZoom);
        EXPECT_LE(size, InputHandler::kMaxZoom);
    }
    EXPECT_FALSE(handler->hook) << "two fingers start no drag";
    EXPECT_EQ(handler->touchPos, Vec2::zero()) << "nor a pan";
}

// The same selected item is used for both taps. The one on the button must reach only the button
// and leave the item selected, so that the one on open ground can still place it.
TEST_F(InputHandlerTest, PlacesTheSelectedItemWhereTappedButNotThroughAButton) {
    int placed = 0, camClicks = 0;
    EventsHolder::onObjectSpawned.AddListener(handler, [&](GameObject*) { ++placed; });
    EventsHolder::onBtnCamClicked.AddListener(handler, [&] { ++camClicks; });
    handler->SetSpawnTemplate(CrateTemplate());
    Tap(PixelsOn("btnCam"));
    EXPECT_EQ(camClicks, 1) << "the button took the tap";
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(handler->hook);

    Tap(PixelsOver({-6, 3}));
    EXPECT_EQ(placed, 1);
    int crates = 0;
    // The scene has a crate of its own, so the name is not enough; only a crate within 0.5 of the
    // tapped spot is counted.
    for (Rigidbody2D* body : scene->FindObjectsOfType<Rigidbody2D>())
        if (body->gameObject()->name() == "Crate" && (body->position() - Vec2{-6, 3}).Magnitude() < 0.5f)
            ++crates;
    EXPECT_EQ(crates, 1) << "a crate where the tap was";
}

}  // namespace
}  // namespace rb
