/*
 * Pins down how HealthComponent stores a value and notifies listeners. A listener records the
 * value after each notification, so the tests can check both the result and the number of calls.
 * Finite writes are floored at zero and notify, NaN and infinities are dropped silently, and Start
 * fills the value from the maximum.
 */
#include "game/body/health_component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/game_test.h"

namespace rb {
namespace {

class HealthComponentTest : public test::GameTest {
protected:
    void SetUp() override {
        health = scene.CreateObject("part")->AddComponent<HealthComponent>();
        health->valueChanged.AddListener([this](HealthComponent* h) { seen.push_back(h->Value()); });
    }
    Scene scene;
    HealthComponent* health = nullptr;
    std::vector<float> seen;
};

TEST_F(HealthComponentTest, WritesClampAtZeroButNotAtTheMaximum) {
    struct Case {
        // The largest finite float is stored as it is, while infinity is refused in the next test.
        float written, stored;
    } cases[] = {{-5, 0}, {40, 40}, {250, 250}, {Mathf::MaxValue, Mathf::MaxValue}};
    for (const Case& c : cases) {
        seen.clear();
        health->SetValue(c.written);
        EXPECT_EQ(health->Value(), c.stored) << "written " << c.written;
        EXPECT_EQ(seen, std::vector<float>{c.stored}) << "every write notifies once";
    }
}

TEST_F(HealthComponentTest, ANanOrInfiniteWriteIsIgnored) {
    health->SetValue(40);
    seen.clear();
    for (float written : {NAN, INFINITY, -INFINITY}) {
        health->SetValue(written);
        EXPECT_EQ(health->Value(), 40) << "written " << written;
    }
    // What a hit does with a NaN damage: the value - NaN, floored at zero, is still NaN.
    health->SetValue(std::max(health->Value() - NAN, 0.0f));
    // std::max(a, b) returns a unless a < b, and comparing with NaN gives false, so a NaN in first
    // place reaches SetValue. Swapped arguments would have passed 0 and emptied the health.
    EXPECT_EQ(health->Value(), 40);
    EXPECT_TRUE(seen.empty()) << "nothing changed, so nobody hears of it";
}

TEST_F(HealthComponentTest, InitSetsBothAndStartKeepsThem) {
    health->Init(30);
    EXPECT_EQ(health->MaxValue(), 30);
    EXPECT_EQ(health->Value(), 30);
    EXPECT_EQ(seen, std::vector<float>{30});
    FrameLoop().RunFrame(scene, 0.02f);  // Start copies the same maximum into the value again
    EXPECT_EQ(health->Value(), 30);
    // One notification came from Init and one from Start, although the value did not change.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HealthComponentTest, StartWithoutInitUsesTheDefaultMaximum) {
    FrameLoop().RunFrame(scene, 0.02f);
    EXPECT_EQ(health->Value(), 100);
    EXPECT_EQ(seen, std::vector<float>{100});
}

}  // namespace
}  // namespace rb
