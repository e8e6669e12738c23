/*
 * Checks the pure arithmetic behind hits: damage from strength, wave scaling, critical rolls, the
 * hit angle, the side that was struck and the wound decal to show. The functions are called with
 * plain values and need no scene, so the cases concentrate on the edges of each range.
 */
#include "game/body/hit_rules.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(HitRules, DamageStartsAboveEighteen) {
    EXPECT_EQ(HitRules::Damage(8), 0);
    EXPECT_EQ(HitRules::Damage(18), 0);
    // Each unit above 18 adds 0.18: (28 - 18) * 0.18 = 1.8, and half a unit gives 0.09.
    EXPECT_NEAR(HitRules::Damage(28), 1.8f, 1e-5f);
    EXPECT_NEAR(HitRules::Damage(18.5f), 0.09f, 1e-5f);
}

TEST(HitRules, PlayerDamageGrowsEveryFifteenWaves) {
    struct Case {
        // The values follow 1 + wave / 15 in whole numbers: 14 / 15 is 0, so damage is 1, and 30 /
        // 15 is 2, so it is 3.
        int wave, damage;
    } cases[] = {{0, 1}, {1, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}};
    for (const Case& c : cases) EXPECT_EQ(HitRules::PlayerDamage(c.wave), c.damage) << "wave " << c.wave;
}

TEST(HitRules, TwoRollsInTenAreCritical) {
    int critical = 0;
    for (int roll = 0; roll < 10; ++roll) critical += HitRules::IsCritical(roll);
    EXPECT_EQ(critical, 2);
    EXPECT_FALSE(HitRules::IsCritical(7));
    EXPECT_TRUE(HitRules::IsCritical(8));
}

TEST(HitRules, HitAngleFollowsTheNormal) {
    EXPECT_NEAR(HitRules::HitAngle({0, 1}), 180, 1e-4f);
    EXPECT_NEAR(HitRules::HitAngle({0, -1}), 0, 1e-4f);
    EXPECT_NEAR(HitRules::HitAngle({1, 0}), 90, 1e-4f);
    EXPECT_NEAR(HitRules::HitAngle({-1, 0}), -90, 1e-4f);
    // A zero normal has no direction and gives 0, the same as a normal pointing straight down.
    EXPECT_EQ(HitRules::HitAngle({0, 0}), 0);
}

TEST(HitRules, SidesAreTestedInOrder) {
    // Angles are accepted below 0 and above 360, and the gaps between the sides belong to no side.
    // For example 394 is 34 past a full turn and still Left, while 38 matches nothing.
    struct Case {
        float e;
        std::optional<CollisionDir> side;
    } cases[] = {
        {0, CollisionDir::Left},   {-37, CollisionDir::Left},  {320, CollisionDir::Left},
        {394, CollisionDir::Left}, {140, CollisionDir::Right}, {180, CollisionDir::Right},
        {240, CollisionDir::Up},   {100, CollisionDir::Down},  {38, std::nullopt},
        {45, std::nullopt},        {230, std::nullopt},        {315, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HitRules::ClassifySide(c.e), c.side) << "e " << c.e;
}

TEST(HitRules, DecalsFadeInAsHealthFalls) {
    EXPECT_FALSE(HitRules::Decal(30, 30, 0)) << "a side without decals shows nothing";
    auto full = HitRules::Decal(30, 30, 2);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->index, 0u);
    EXPECT_EQ(full->opacity, 0) << "a fresh part shows no decal";
    auto sixty = HitRules::Decal(18, 30, 2);
    ASSERT_TRUE(sixty);
    EXPECT_EQ(sixty->index, 0u);
    // Health is 18 / 30 = 0.6, and the first decal reaches full strength over the upper half: (1 -
    // 0.6) / 0.5 = 0.8.
    EXPECT_NEAR(sixty->opacity, 0.8f, 1e-5f);
    auto thirty = HitRules::Decal(9, 30, 2);
    ASSERT_TRUE(thirty);
    EXPECT_EQ(thirty->index, 1u);
    // Here 9 / 30 = 0.3 lies in the lower half, so the second decal fades in from zero: (0.5 -
    // 0.3) / 0.5 = 0.4.
    EXPECT_NEAR(thirty->opacity, 0.4f, 1e-5f);
    auto dead = HitRules::Decal(0, 30, 2);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->index, 1u);
    EXPECT_NEAR(dead->opacity, 1, 1e-5f);
    EXPECT_FALSE(HitRules::Decal(9, 30, 1)) << "one decal: the second stage changes nothing";
}

}  // namespace
}  // namespace rb
