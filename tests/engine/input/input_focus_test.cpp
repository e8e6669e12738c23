/*
 * Runs a small scene through a frame loop with scripted input and checks which components see that
 * input while a screen holds it. Each Reader writes what it saw in its own Update into a string,
 * and the tests compare those strings frame by frame. A screen takes the input through
 * InputFocus::Take or by showing an object with an InputScreen, and loses it through Give, by
 * being hidden or by being destroyed.
 */
#include "engine/input/input_focus.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_screen.h"
#include "engine/input/scripted_input.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// What a component saw of the input in its last Update: "G" held, "g" went down, "u" went up, "w" the
// wheel turned, "t" a touch, "p" the pad's South held, "m" the left button held; letters in that order.
class Reader : public Component {
public:
    std::string seen;
    void Update() override {
        seen.clear();
        if (Input::GetKey(KeyCode::G)) seen += 'G';
        if (Input::GetKeyDown(KeyCode::G)) seen += 'g';
        if (Input::GetKeyUp(KeyCode::G)) seen += 'u';
        if (!(Input::mouseScrollDelta() == Vec2::zero())) seen += 'w';
        if (Input::touchCount() > 0) seen += 't';
        if (Input::GetGamepadButton(GamepadButton::South)) seen += 'p';
        if (Input::GetMouseButton(0)) seen += 'm';
    }
};

class InputFocusTest : public test::EngineTest {
protected:
    InputFocusTest() {
        // Scripted events take effect in Input::BeginFrame, so the loop has to call it for the
        // components to see them in their Update.
        loop.pollInput = [] { Input::BeginFrame(); };
        Scene::CreationBatch batch(scene);
        level = Add("Level", nullptr);
        menu = scene.CreateObject("Menu");
        inMenu = Add("Button", &menu->transform());
        card = scene.CreateObject("Card");
        card->AddComponent<InputScreen>();
        // Hidden from the start, so its InputScreen holds nothing until a test shows the card.
        card->SetActive(false);
        inCard = Add("Text", &card->transform());
    }
    Reader* Add(const char* name, Transform* parent) {
        return scene.CreateObject(name, parent)->AddComponent<Reader>();
    }
    // Everything at once in the coming frame.
    void PressAll() {
        // script.frame() is the index of the frame still to come, so these events are what the
        // Frame() call below reads. Nothing pressed here is let go, so key, touch, pad and mouse
        // button stay held in later frames, while "g" and "w" last only this one.
        const int at = script.frame();
        script.PressKey(at, KeyCode::G);
        script.Scroll(at, {0, 1});
        script.TouchDown(at, 1, {10, 10});
        script.Add(at, InputEvent::PadButton(GamepadButton::South, true));
        Frame();
    }
    void Frame() { loop.RunFrame(scene, 1.0f / 60); }
    // The card's reader runs only while the card is shown.
    std::string Seen() const { return level->seen + "|" + inMenu->seen; }

    Scene scene;
    FrameLoop loop;
    ScriptedInput script;
    Reader* level = nullptr;
    GameObject* menu = nullptr;
    Reader* inMenu = nullptr;
    GameObject* card = nullptr;
    Reader* inCard = nullptr;
};

TEST_F(InputFocusTest, OnlyWhatLiesUnderTheTopScreenReadsTheInputButReleasesReachEveryone) {
    Frame();
    PressAll();
    EXPECT_EQ(Seen(), "Ggwtpm|Ggwtpm") << "no screen: everyone reads";

    InputFocus::Take(*menu);
    // G is still held from PressAll. Its release gives "u" on both sides; touch, pad and button
    // are held on but show only inside the menu.
    script.ReleaseKey(script.frame(), KeyCode::G);
    Frame();
    EXPECT_EQ(Seen(), "u|utpm") << "the key let go reaches beneath the menu, nothing else does";
    PressAll();
    EXPECT_EQ(Seen(), "|Ggwtpm");

    card->SetActive(true);
    Frame();
    EXPECT_EQ(Seen(), "|") << "the card shown lies over the menu";
    // No new events came, so "g" and "w" are missing and only what is still held is left.
    EXPECT_EQ(inCard->seen, "Gtpm");
    EXPECT_EQ(InputFocus::Top(), card);
    card->SetActive(false);
    Frame();
    EXPECT_EQ(Seen(), "|Gtpm") << "hidden, it gives the input back to the menu";

    InputFocus::Take(*card);
    Frame();
    EXPECT_EQ(Seen(), "|Gtpm") << "a screen taken but hidden holds nothing";
    scene.Destroy(menu);
    Frame();
    Frame();
    EXPECT_EQ(level->seen, "Gtpm") << "nor does a screen destroyed";
}

// A screen that closes itself on the key that went down, as a menu closes on its back button.
class ClosesOnG : public Component {
public:
    void Update() override {
        // The focus is given back in the middle of the frame, while other components have yet to
        // run their Update.
        if (Input::GetKeyDown(KeyCode::G)) InputFocus::Give(*gameObject());
    }
};

TEST_F(InputFocusTest, TheKeyThatClosesAScreenReachesNothingElseInThatFrame) {
    GameObject* dialog = nullptr;
    Reader* after = nullptr;
    {
        Scene::CreationBatch batch(scene);
        dialog = scene.CreateObject("Dialog");
        dialog->AddComponent<ClosesOnG>();
        // This reader has to run after the dialog, because only then is the screen already gone
        // when it asks for the input.
        after = Add("Updated after the dialog", nullptr);
    }
    Frame();
    InputFocus::Take(*dialog);
    PressAll();
    EXPECT_EQ(InputFocus::Top(), nullptr) << "the dialog closed on G";
    EXPECT_EQ(after->seen, "") << "the key that closed it is not also the game's";
    Frame();
    // G was never let go, so it reads as held but not as newly pressed: "G" without "g".
    EXPECT_EQ(after->seen, "Gtpm") << "from the next frame on the input is everyone's again";
}

TEST_F(InputFocusTest, CodeOutsideComponentsAndRoutersReadThroughEveryScreen) {
    InputFocus::Take(*menu);
    PressAll();
    // The test body runs outside any component's Update, so the menu's hold does not filter this
    // read.
    EXPECT_TRUE(Input::GetKey(KeyCode::G)) << "the app's own keys, read between frames";
    EXPECT_FALSE(InputFocus::Reaches(level));
    EXPECT_TRUE(InputFocus::Reaches(inMenu));
    {
        // Lifts the limit only while this object lives; after the closing brace the menu holds the
        // input again.
        InputFocus::Everywhere everywhere;
        EXPECT_TRUE(InputFocus::Reaches(level));
    }
    EXPECT_FALSE(InputFocus::Reaches(level));
    InputFocus::Give(*menu);
    EXPECT_TRUE(InputFocus::Reaches(level));
}

}  // namespace
}  // namespace rb
