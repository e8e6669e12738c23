/*
 * Puts small scenes through the frame loop and checks which component callbacks run, in what
 * order, and when destruction takes effect. Recording components append "name.Phase" strings to
 * one shared vector, which the fixture empties before a test and the tests empty again midway, so
 * that a comparison covers one stretch of the run. Adding a component may call back at once, while
 * destruction waits for the end of a frame, so the tests run or end a frame before they look for
 * it. The last test runs no frames and checks transform arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// Outlives each test's scene, so a recorder called while a scene is torn down still has somewhere
// to write.
std::vector<std::string> journal;

// The name is handed in and not read from the object, so the tests pass the same string to both.
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void Awake() override { journal.push_back(name_ + ".Awake"); }
    void OnEnable() override { journal.push_back(name_ + ".OnEnable"); }
    void Start() override { journal.push_back(name_ + ".Start"); }
    void FixedUpdate() override { journal.push_back(name_ + ".FixedUpdate"); }
    void Update() override { journal.push_back(name_ + ".Update"); }
    void LateUpdate() override { journal.push_back(name_ + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(name_ + ".OnDestroy"); }

private:
    std::string name_;
};

class LifecycleTest : public test::EngineTest {
protected:
    // Scene and loop are new for each test because gtest builds a new fixture; the journal is not
    // part of it and must be emptied here.
    void SetUp() override { journal.clear(); }
    Scene scene;
    FrameLoop loop;
};

TEST_F(LifecycleTest, CallsPhasesInOrderAcrossAFrame) {
    // With the frame as long as the fixed step, one frame runs exactly one FixedUpdate, which the
    // expected lists count on.
    Time::fixedDeltaTime = 1.0f / 60.0f;
    scene.CreateObject("a")->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame and comes before
    // its FixedUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    scene.Destroy(scene.Find("a"));
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // An object marked for destruction still gets the whole frame, and OnDisable and OnDestroy
    // follow after LateUpdate.
    loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                                 "a.OnDestroy"}));
}

// Calls only the phase it overrides.
class FixedRecorder : public Component {
public:
    explicit FixedRecorder(std::string name) : name_(std::move(name)) {}
    void FixedUpdate() override { journal.push_back(name_ + ".FixedUpdate"); }

private:
    std::string name_;
};

TEST_F(LifecycleTest, PhasesReachOnlyTheComponentsThatOverrideThemInTheOrderTheyJoined) {
    Time::fixedDeltaTime = 1.0f / 60.0f;
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<FixedRecorder>("a");
    // Silent components between them, enough that the ones leaving make the lists close their gaps.
    for (int i = 0; i < 100; ++i) scene.CreateObject("silent")->AddComponent<Component>();
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>("b");
    GameObject* c = scene.CreateObject("c");
    c->AddComponent<FixedRecorder>("c");
    loop.RunFrame(scene, 1.0f / 60.0f);
    scene.Destroy(b);
    // Lets b really leave; the clear after it drops what a, b and c wrote so far.
    loop.RunFrame(scene, 1.0f / 60.0f);
    journal.clear();
    scene.CreateObject("d")->AddComponent<Recorder>("d");
    loop.RunFrame(scene, 1.0f / 60.0f);
    loop.RunFrame(scene, 1.0f / 60.0f);
    // Grouped by phase, not by object: c keeps its place between a and d although b, which stood
    // before it, is gone.
    const std::vector<std::string> frame = {"a.FixedUpdate", "c.FixedUpdate", "d.FixedUpdate", "d.Update",
                                            "d.LateUpdate"};
    std::vector<std::string> expected = {"d.Awake", "d.OnEnable", "d.Start"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, TemplateAwakesOnlyOnceTheTreeIsBuilt) {
    // The two lines pushed by hand show that AddComponent calls nothing while the builder is still
    // running.
    Template tmpl{"root", [](GameObject& root) {
                      root.AddComponent<Recorder>("root");
                      journal.push_back("built root");
                      root.scene().CreateObject("child", &root.transform())->AddComponent<Recorder>("child");
                      journal.push_back("built child");
                  }};
    GameObject* root = scene.Instantiate(tmpl, {3, 4}, 90);
    EXPECT_EQ(journal, (std::vector<std::string>{"built root", "built child", "root.Awake", "root.OnEnable",
                                                 "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(root->transform().position(), Vec2(3, 4));
    // The child has no offset of its own, so it sits on the root whatever the 90 degree turn does.
    Vec2 child = root->transform().Find("child")->position();
    EXPECT_NEAR(child.x, 3, 1e-5);
    EXPECT_NEAR(child.y, 4, 1e-5);
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilActivated) {
    GameObject* parent = scene.CreateObject("parent");
    // Must come before the child gets its recorder, or Awake would run inside AddComponent.
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("child", &parent->transform());
    auto* recorder = child->AddComponent<Recorder>("child");
    EXPECT_TRUE(journal.empty()) << "no Awake while the parent is inactive";
    loop.RunFrame(scene, 0.02f);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    loop.RunFrame(scene, 0.02f);
    // Only the first entry and the presence of Start are checked, so the number of fixed steps in
    // a 0.02 s frame does not matter.
    EXPECT_EQ(journal.front(), "child.Awake");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child.Start"), journal.end());
    journal.clear();
    recorder->SetEnabled(false);
    loop.RunFrame(scene, 0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"child.OnDisable"});
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndTurnsRefsNull) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    // A Ref can be asked after its object is gone; the raw pointers must not be used past
    // EndFrame.
    Ref<GameObject> parentRef(parent), childRef(child);
    scene.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    scene.EndFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterADelayOnGameTime) {
    Ref<GameObject> object(scene.CreateObject("doomed"));
    scene.Destroy(object.Get(), 0.5f);
    // 29 frames make 0.483 s and 31 make 0.517 s. The 30th falls on the 0.5 s limit itself, where
    // rounding decides, so it is not checked.
    for (int i = 0; i < 29; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_TRUE(object);
    for (int i = 0; i < 2; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, TransformsComposeAndMirror) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    GameObject* child = scene.CreateObject("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0});
    child->transform().SetLocalRotation(30);
    // The parent's 90 degree turn takes the local (1, 0) to (0, 1), which gives (10, 1) in the
    // world; the angles add up to 90 + 30.
    EXPECT_NEAR(child->transform().position().x, 10, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 1, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 120, 1e-4);

    parent->transform().SetLocalRotation(0);
    parent->transform().SetLocalScale({-1, 1});
    // The mirror turns the local x of 1 into -1, so 10 - 1 = 9.
    EXPECT_NEAR(child->transform().position().x, 9, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), -30, 1e-4) << "a mirrored parent turns children the other way";

    child->transform().SetPosition({5, 5});
    // Setting a world position has to undo the mirror: (5 - 10) / -1 = 5.
    EXPECT_NEAR(child->transform().localPosition().x, 5, 1e-5);
    child->transform().SetRotation(45);
    EXPECT_NEAR(child->transform().rotation(), 45, 1e-4);
    // Leaving the parent keeps the world pose, so the local values must be worked out anew.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 45, 1e-4);
}

}  // namespace
}  // namespace rb
