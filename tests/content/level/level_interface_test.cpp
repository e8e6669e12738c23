// The level's interface: on a touch screen the sticks and buttons reach the bus; a won level
// raises the wave and saves the profile 3 s later, unless it was lost first.
#include "content/level/level_interface.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/level_ui.h"
#include "game/level/events_holder.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The fixture builds the level's interface without a mission around it. Each test calls Build once
// and then steps the loop through Frame, so pointers, layout and bus events happen only when the
// test asks for them.
class LevelInterfaceTest : public test::GameTest {
protected:
    void SetUp() override {
        Screen::width = 844;
        Screen::height = 390;
        Graphics::Init(backend);
        Scene::SetActive(&scene);
    }
    // TearDown runs before the fixture's members are destroyed, so Graphics is shut down while
    // backend still exists.
    void TearDown() override { Graphics::Shutdown(); }
    // Needs SetUp to have set the screen size and the active scene. The empty frame at the end
    // takes the new objects through the loop once before a test reads a rect or taps anything.
    void Build(bool touchUi) {
        auto* eye = scene.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        BuildLevelInterface(scene, *scene.CreateObject("CM vcam")->AddComponent<VirtualCamera>(),
                            LevelInterfaceSettings{touchUi, false});
        scene.CreateObject("Game Manager")->AddComponent<GameManager>()->perks = {PerkData{"Heal", "", 0}};
        // The lambda reads pointers when it is called, so Frame only has to replace the vector
        // before running the loop.
        if (auto* events = scene.FindObjectOfType<EventSystem>())
            events->pointerSource = [this] { return pointers; };
        Frame({});
    }
    // Samples hold for the one frame they are given to. A finger that stays down has to be passed
    // again in each following frame under the same id.
    void Frame(std::vector<PointerSample> samples) {
        pointers = std::move(samples);
        loop.RunFrame(scene, 1.0f / 60);
    }
    // Takes the first element of that name. The function returns a value, so it cannot use ASSERT;
    // a missing name fails the test through ADD_FAILURE and the caller goes on with a zero point.
    Vec2 CentreOf(const char* name) {
        for (RectTransform* rect : scene.FindObjectsOfType<RectTransform>())
            if (rect->gameObject()->name() == name) return rect->ScreenRect().Center();
        ADD_FAILURE() << "no element " << name;
        return {};
    }
    // The press and the release need a frame each. The three flags stand for went down, is down
    // and went up in this frame, as the stick test's press, hold and release samples show.
    void Tap(Vec2 at) {
        Frame({{1, at, true, true, false}});
        Frame({{1, at, false, false, true}});
    }

    // Members are destroyed in reverse order, so the scene goes before the backend declared above
    // it.
    HeadlessBackend backend{{844, 390}};
    Scene scene;
    FrameLoop loop;
    std::vector<PointerSample> pointers;
};

TEST_F(LevelInterfaceTest, ADesktopLevelHasNoSticks) {
    Build(false);
    EXPECT_EQ(scene.FindObjectOfType<Joystick>(), nullptr);
}

TEST_F(LevelInterfaceTest, SticksAndButtonsReachTheBus) {
    Build(true);
    ASSERT_TRUE(scene.Find("panelTutor")->activeSelf())
        << "the first wave's tutorial leaves the controls free";
    Vec2 moved, aimed;
    int moveUps = 0, aimUps = 0, jumps = 0, punches = 0;
    EventsHolder::leftJoystickMoved.AddListener([&](Vec2 dir) { moved = dir; });
    EventsHolder::onLeftJoystickUp.AddListener([&] { ++moveUps; });
    EventsHolder::rightJoystickMoved.AddListener([&](Vec2 dir) { aimed = dir; });
    EventsHolder::rightJoystickUp.AddListener([&] { ++aimUps; });
    EventsHolder::jumpClicked.AddListener([&] { ++jumps; });
    EventsHolder::onPunchClicked.AddListener([&] { ++punches; });

    const Vec2 left = CentreOf("joystickLeft"), right = CentreOf("joystickRight");
    // Two fingers with different ids work the sticks at the same time: 40 pixels to the right on
    // one, 40 pixels towards negative y on the other, which must arrive as a positive x and a
    // negative y.
    Frame({{1, left + Vec2{40, 0}, true, true, false}, {2, right + Vec2{0, -40}, true, true, false}});
    Frame({{1, left + Vec2{40, 0}, false, true, false}, {2, right + Vec2{0, -40}, false, true, false}});
    EXPECT_GT(moved.x, 0.5f);
    EXPECT_LT(aimed.y, -0.5f);
    // Neither stick may report a release while its finger is still down.
    EXPECT_EQ(moveUps + aimUps, 0);
    Frame({{1, left + Vec2{40, 0}, false, false, true}, {2, right + Vec2{0, -40}, false, false, true}});
    // Without a finger, a release reported again in a later frame would push the counts above 1.
    for (int i = 0; i < 3; ++i) Frame({});
    EXPECT_EQ(moveUps, 1);
    EXPECT_EQ(aimUps, 1) << "the aim stick's release is reported once";

    Tap(CentreOf("btnPunch"));
    Tap(CentreOf("btnJump"));
    EXPECT_EQ(punches, 1);
    EXPECT_EQ(jumps, 1);
}

// Sideways and upright phones, a desktop window and a tall one, in turn as a turned phone sees them.
TEST_F(LevelInterfaceTest, TheTouchControlsStayApartOnScreenInEitherOrientation) {
    Build(true);
    const char* controls[] = {"joystickLeft", "joystickRight", "btnPunch", "btnJump", "btnCam"};
    int punches = 0;
    EventsHolder::onPunchClicked.AddListener([&] { ++punches; });
    // The interface is not rebuilt between sizes. The last size repeats the first, so the layout
    // must also find its way back after a turn.
    for (const PixelSize screen : {PixelSize{844, 390}, PixelSize{390, 844}, PixelSize{1280, 720},
                                   PixelSize{720, 1280}, PixelSize{844, 390}}) {
        Screen::width = screen.width;
        Screen::height = screen.height;
        // A frame has to pass after the size changes, or the rects read below would still belong
        // to the previous screen.
        Frame({});
        const std::string label = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        std::vector<Rect> rects;
        for (RectTransform* rect : scene.FindObjectsOfType<RectTransform>())
            for (const char* name : controls)
                if (rect->gameObject()->name() == name) rects.push_back(rect->ScreenRect());
        // A missing control would leave fewer than five rects, and a second element of the same
        // name would give more.
        ASSERT_EQ(rects.size(), std::size(controls)) << label;
        const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        for (size_t i = 0; i < rects.size(); ++i) {
            // With both opposite corners inside the screen, the whole rectangle is inside.
            EXPECT_TRUE(whole.Contains(rects[i].Min()) && whole.Contains(rects[i].Max()))
                << label << ": " << controls[i] << " leaves the screen";
            // Starting at i + 1 compares each pair once, ten pairs for five controls, and keeps a
            // control from being compared with itself.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j]))
                    << label << ": " << controls[i] << " covers " << controls[j];
        }
        // The count runs on across all five sizes, so the tap is measured against its value just
        // before it.
        const int before = punches;
        Tap(CentreOf("btnPunch"));
        EXPECT_EQ(punches, before + 1) << label;
    }
}

TEST_F(LevelInterfaceTest, AWonLevelSavesTheNextWaveThreeSecondsLater) {
    const test::TempFolder folder;
    // The store is opened in the temporary folder before the level is built, so the win is saved
    // to a file that the test can open again.
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    Build(false);
    EventsHolder::onMissionComplete.Invoke();
    // Advancing the tweens directly passes the time without running frames. The two steps end 0.1
    // s before and 0.1 s after the delay, which pins the moment the wave goes up.
    Tweens::Advance(UI::kCompletionDelay - 0.1f);
    EXPECT_EQ(GameManager::Wave, 1);
    Tweens::Advance(0.2f);
    EXPECT_EQ(GameManager::Wave, 2);
    // Opening the folder anew reads what was written to disk, not what the first store still holds
    // in memory.
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    EXPECT_NE(KeyValueStore::Shared().GetString(User::kDataKey).find("\"Wave\":2"), std::string::npos);
}

TEST_F(LevelInterfaceTest, ALostLevelIsNotWon) {
    Build(false);
    // The defeat has to come first: the result that arrives first decides the level, and the
    // completion after it is ignored even when its delay has long passed.
    EventsHolder::onMissionDefeat.Invoke();
    EventsHolder::onMissionComplete.Invoke();
    Tweens::Advance(UI::kCompletionDelay + 1);
    EXPECT_EQ(GameManager::Wave, 1);
    // Load replaces the profile in memory with the stored one, so the comparison below is about
    // the store.
    ASSERT_EQ(ProfileLoader::Load(), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data(), User{}) << "what is stored is the profile a defeat starts anew, not a won one";
}

}  // namespace
}  // namespace rb
