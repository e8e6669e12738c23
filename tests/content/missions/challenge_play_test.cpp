// A challenge typed into the menu's panel: a good code starts its level on its terms, a mistyped
// one starts nothing, and the player's saved profile comes out of the challenge as it went in.
#include "content/missions/challenge_play.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/profile/user.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The fixture gives the player a stored profile unlike the default one and wires a panel to
// ChallengePlay by hand, so tests can compare the profile before, during and after a challenge.
class ChallengePlayTest : public test::GameTest {
protected:
    ChallengePlayTest() {
        // Empty scenes are enough here, since the tests look only at which scene is loaded and on
        // what terms.
        SceneManager::Register("Menu", [](Scene&) {});
        SceneManager::Register("Mission 2", [](Scene&) {});
        KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
        saved.golda = 500;
        saved.Wave = 7;
        saved.countCards = 3;
        User::SetData(saved);
        // SetData changes the profile in memory; ConvertToYG puts it in the shared store. Both
        // must hold it, as a challenge has to bring both back.
        User::Data().ConvertToYG();
        // A setting kept beside the profile in the same store, used to show that a challenge still
        // sees the player's settings.
        KeyValueStore::Shared().SetString("language", "ru");
        KeyValueStore::Shared().Save();
        panel = scene.CreateObject("panelChallenge")->AddComponent<PanelChallenge>();
        panel->txtCode = scene.CreateObject("code", &panel->transform())->AddComponent<UiText>();
        panel->txtMessage = scene.CreateObject("message", &panel->transform())->AddComponent<UiText>();
        panel->start = [](const LevelTerms& terms) { return ChallengePlay::Start(terms, false); };
    }
    // Ends a challenge that a test left running. The destructor's body runs before the members are
    // destroyed, so the temporary folder is still there.
    ~ChallengePlayTest() override { ChallengePlay::End(); }

    // Open starts with an empty code, so one test can type several in turn. Dashes are skipped
    // because the panel puts them into the shown text itself.
    void TypeCode(const std::string& code) {
        panel->Open();
        for (char c : code)
            if (c != '-') panel->Type(c);
    }
    static User StoredProfile(const KeyValueStore& store) {
        return Json::Deserialize<User>(store.GetString(User::kDataKey));
    }

    test::TempFolder folder;
    User saved;
    Scene scene;
    PanelChallenge* panel = nullptr;
};

TEST_F(ChallengePlayTest, ATypedCodeStartsItsMissionAtItsWaveOnItsSeed) {
    // The terms are mission, wave and seed, in this order.
    const LevelTerms terms{2, 5, 0xc0ffee};
    TypeCode(ChallengeCodeOf(terms));
    EXPECT_EQ(panel->txtCode->text, ChallengeCodeOf(terms));
    panel->Play_Clicked();
    EXPECT_EQ(panel->message(), "");
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(SceneManager::Current()->name(), "Mission 2");
    EXPECT_EQ(CurrentLevelTerms(), terms);
    // The first number drawn after the load must equal the first one after seeding with the code's
    // seed, so nothing may draw in between.
    const uint64_t drawn = Random::NextBits();
    Random::InitState(terms.seed);
    EXPECT_EQ(drawn, Random::NextBits());
    // A fresh profile at the code's wave, stored where the level reads it.
    EXPECT_EQ(User::Data().Wave, 5);
    // The challenge starts with the default coins, not with the player's 500.
    EXPECT_EQ(User::Data().golda, User{}.golda);
    EXPECT_EQ(StoredProfile(KeyValueStore::Shared()).Wave, 5);
    // The player's settings are there during the challenge.
    EXPECT_EQ(KeyValueStore::Shared().GetString("language"), "ru");
}

TEST_F(ChallengePlayTest, AMistypedOrUnknownCodeSaysWhyAndStartsNothing) {
    std::string typo = ChallengeCodeOf({2, 5, 0xc0ffee});
    // Swapping the second character for A, or for B if it is an A already, always changes the code
    // but keeps its length and uses only letters, so the complaint is about a typing mistake.
    typo[1] = typo[1] == 'A' ? 'B' : 'A';
    TypeCode(typo);
    panel->Play_Clicked();
    EXPECT_EQ(panel->message(), "The challenge code is mistyped: check it character by character");
    TypeCode("7K2M");
    panel->Play_Clicked();
    EXPECT_EQ(panel->message(), "The challenge code is too short: 4 of its 11 characters typed");
    // The refused character is not added, and its message is still there after Play, in place of
    // the one about the length.
    panel->Type('U');
    panel->Play_Clicked();
    EXPECT_EQ(panel->message(), "'U' is not a letter or digit of a challenge code");
    panel->Erase();
    EXPECT_EQ(panel->message(), "");        // typing again clears the complaint
    TypeCode(ChallengeCodeOf({63, 1, 9}));  // reads, but names no mission of the game
    panel->Play_Clicked();
    EXPECT_EQ(panel->message(), "There is no mission 63 in this game");
    // Checked once after all the failed attempts: none may have requested a scene, begun a
    // challenge or touched the profile.
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_FALSE(ChallengePlay::Active());
    EXPECT_EQ(User::Data(), saved);
}

TEST_F(ChallengePlayTest, TheKeyboardTypesErasesPlaysAndCloses) {
    const LevelTerms terms{2, 1, 42};
    const std::string code = ChallengeCodeOf(terms);
    FrameLoop loop;
    loop.pollInput = [] { Input::BeginFrame(); };
    ScriptedInput script;
    int frame = 1;
    // Schedules a press and its release one frame later and moves on by two frames, so keys never
    // overlap. Nothing is typed until the loop runs.
    const auto tap = [&](KeyCode key) {
        script.PressKey(frame, key);
        script.ReleaseKey(frame + 1, key);
        frame += 2;
    };
    // Counts on the key codes of digits and of letters each being consecutive: '7' becomes Alpha0
    // + 7 and 'C' becomes A + 2. Digits sort before letters, so one comparison tells them apart.
    const auto keyOf = [](char c) {
        return c <= '9' ? static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'))
                        : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    };
    // A letter typed and erased again must leave no trace, or the code that follows would not
    // match.
    tap(KeyCode::Z);
    tap(KeyCode::Backspace);
    for (char c : code)
        if (c != '-') tap(keyOf(c));
    tap(KeyCode::Return);
    for (int i = 0; i < frame; ++i) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(panel->txtCode->text, code);
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    EXPECT_EQ(CurrentLevelTerms(), terms);

    tap(KeyCode::Escape);
    for (int i = 0; i < 3; ++i) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ChallengePlayTest, TheSavedProfileIsTheSameAfterAChallengeAndTheMenuHasItBack) {
    TypeCode(ChallengeCodeOf({2, 3, 77}));
    panel->Play_Clicked();
    SceneManager::ApplyPendingLoad();
    // The challenge is played, won and saved the way a level saves.
    User::Data().golda += 900;
    User::Data().Wave = 4;
    User::Data().ConvertToYG();
    // While the challenge runs, the shared store holds its own profile, with the 900 coins on top
    // of the default ones.
    EXPECT_EQ(StoredProfile(KeyValueStore::Shared()).golda, User{}.golda + 900);

    // End puts three things back, checked in turn below: the shared store on the player's own
    // file, the profile in memory and the stored one.
    ChallengePlay::End();
    EXPECT_FALSE(ChallengePlay::Active());
    EXPECT_EQ(KeyValueStore::Shared().FilePath(), folder.path() / KeyValueStore::kFileName);
    EXPECT_EQ(User::Data(), saved);
    EXPECT_EQ(StoredProfile(KeyValueStore::Shared()), saved);
    // Letting go of the shared store and opening the folder anew shows that the file on disk holds
    // the player's profile too.
    KeyValueStore::SetShared(nullptr);
    EXPECT_EQ(StoredProfile(*KeyValueStore::Open(folder.path())), saved);
}

}  // namespace
}  // namespace rb
