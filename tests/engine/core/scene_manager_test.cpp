/*
 * Checks that a scene change is only noted when asked for and takes place later, at the end of a
 * frame or in ApplyPendingLoad. Two small scenes are registered, and a component in the first asks
 * for the second from its Update. The journal shows whether the old scene finished its frame
 * before it was destroyed. Requests for unknown scenes must leave both the current scene and the
 * pending load alone.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

std::vector<std::string> journal;

// Asks for a scene change from inside a frame, then notes that the frame went on.
class Loader : public Component {
public:
    explicit Loader(std::string target) : target_(std::move(target)) {}
    void Update() override {
        journal.push_back(scene().name() + ".Update");
        // An empty target makes a component that only records, so the second scene stays loaded.
        if (!target_.empty()) SceneManager::LoadScene(target_);
    }
    void LateUpdate() override { journal.push_back(scene().name() + ".LateUpdate"); }
    void OnDestroy() override { journal.push_back(scene().name() + ".OnDestroy"); }

private:
    std::string target_;
};

class SceneManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        journal.clear();
        // Registration order sets the build index: "Menu" becomes 0 and "Mission 1" becomes 1.
        SceneManager::Register("Menu",
                               [](Scene& s) { s.CreateObject("loader")->AddComponent<Loader>("Mission 1"); });
        SceneManager::Register("Mission 1",
                               [](Scene& s) { s.CreateObject("idle")->AddComponent<Loader>(""); });
    }
    FrameLoop loop;
};

TEST_F(SceneManagerTest, LoadAskedForInAFrameHappensAtItsEnd) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::Current(), nullptr) << "not even the first load is immediate";
    SceneManager::ApplyPendingLoad();
    ASSERT_EQ(SceneManager::Current()->name(), "Menu");
    EXPECT_EQ(SceneManager::Current()->buildIndex(), 0);

    loop.RunFrame(0.02f);
    // LateUpdate still runs after the request, and the old scene is destroyed after it. The new
    // scene has no entry yet, so its first update belongs to the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu.Update", "Menu.LateUpdate", "Menu.OnDestroy"}));
    ASSERT_NE(SceneManager::Current(), nullptr);
    EXPECT_EQ(SceneManager::Current()->name(), "Mission 1");
    EXPECT_EQ(SceneManager::Current()->buildIndex(), 1);
    EXPECT_EQ(Scene::Active(), SceneManager::Current());
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedAndNothingChanges) {
    SceneManager::LoadScene("Mission 1");
    SceneManager::ApplyPendingLoad();
    int errors = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    EXPECT_FALSE(SceneManager::LoadScene("Mission 99"));
    // With two scenes registered the valid indexes are 0 and 1, so 2 is the first one past the
    // end.
    EXPECT_FALSE(SceneManager::LoadScene(2));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    // The sink counts into a local variable, so it is removed before the test ends.
    Log::SetSink({});
    EXPECT_EQ(errors, 3);
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    // A frame end is where a pending load would be applied, so this shows that the refused
    // requests left nothing behind.
    loop.RunFrame(0.02f);
    EXPECT_EQ(SceneManager::Current()->name(), "Mission 1");
}

}  // namespace
}  // namespace rb
