/*
 * Checks that a surface refuses a new splash within 0.8 of one it already holds, and that its
 * fixed coordinates are absent until set.
 */
#include "game/body/environment_object.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace rb {
namespace {

TEST(EnvironmentObject, KeepsSplashesApart) {
    Scene scene;
    auto* floor = scene.CreateObject("floor")->AddComponent<EnvironmentObject>();
    EXPECT_TRUE(floor->AvailableSpace({0, 0})) << "an empty surface has room everywhere";
    GameObject* splash = scene.CreateObject("splash");
    splash->transform().SetPosition({1, 0});
    floor->AddSplash(splash);
    EXPECT_FALSE(floor->AvailableSpace({1.5f, 0}));
    // The splash sits at x = 1, so this point is exactly 0.8 away and the limit itself is refused;
    // 1.81 is the first accepted.
    EXPECT_FALSE(floor->AvailableSpace({1.8f, 0})) << "0.8 away is still too close";
    EXPECT_TRUE(floor->AvailableSpace({1.81f, 0}));
}

TEST(EnvironmentObject, FixedCoordinatesOnlyWhenSet) {
    Scene scene;
    auto* wall = scene.CreateObject("wall")->AddComponent<EnvironmentObject>();
    EXPECT_FALSE(wall->PosX());
    EXPECT_FALSE(wall->PosY());
    wall->fixedPosX = -4.5f;
    // A set coordinate comes back unchanged.
    EXPECT_EQ(wall->PosX(), -4.5f);
}

}  // namespace
}  // namespace rb
