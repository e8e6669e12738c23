/*
 * Checks the spawning and colouring of blood through BloodManager's static functions, which find
 * the one manager that SetUp puts in the scene. SetUp gives it a colour and one splash template
 * but no plain drops and no bullet splashes, so a test can rely on those being empty or add its
 * own.
 */
#include "game/effects/blood_manager.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace rb {
namespace {

class BloodManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        Random::InitState(7);
        manager = scene.CreateObject("blood")->AddComponent<BloodManager>();
        manager->spriteColor = Color::Rgb(120, 0, 0);
        // The template's scale is 2 rather than 1, so a splash's share of its template is its
        // scale divided by 2.
        manager->splashesTemplate.push_back(Template{"splash", [](GameObject& root) {
                                                         root.transform().SetLocalScale({2, 2});
                                                     }});
    }
    Scene scene;
    BloodManager* manager = nullptr;
};

// The size is drawn at random, so 200 splashes are made to test the bounds; the fixed seed keeps a
// failure repeatable. Both axes must get the same factor, or the splash would be stretched.
TEST_F(BloodManagerTest, SplashesAreNeverLargerThanTheirTemplateNorSmallerThanItsShare) {
    for (int i = 0; i < 200; ++i) {
        GameObject* splash = BloodManager::SpawnSplash({1, 2}, 30);
        ASSERT_NE(splash, nullptr);
        const float scale = splash->transform().localScale().x / 2;
        EXPECT_GE(scale, BloodManager::kMinSplashScale);
        EXPECT_LE(scale, 1.0f);
        EXPECT_EQ(splash->transform().localScale().x, splash->transform().localScale().y) << "uniform";
        EXPECT_NEAR(splash->transform().rotation(), 30, 1e-4f);
    }
}

TEST_F(BloodManagerTest, DecalsTakeTheBloodColour) {
    auto* decal = scene.CreateObject("decal")->AddComponent<SpriteRenderer>();
    BloodManager::SetColor(decal);
    EXPECT_EQ(decal->color, manager->spriteColor);
}

// An empty list gives null instead of an error, and Spawn passes that on, so callers have to
// expect null on levels without drops.
TEST_F(BloodManagerTest, NothingToDrawFromMakesNothing) {
    EXPECT_EQ(BloodManager::GetRandom({}), nullptr);
    EXPECT_EQ(BloodManager::Spawn({0, 0}), nullptr) << "no plain drops on this level";
}

// The splash is turned so that its up axis lies along the shot. For a shot to the right, up
// becomes (1, 0), a quarter turn from the unrotated (0, 1).
TEST_F(BloodManagerTest, BulletSplashFacesTheShot) {
    manager->bulletSplashTemplates.push_back(Template{"bullet splash", {}});
    GameObject* splash = BloodManager::SpawnBulletSplash({0, 0}, {1, 0});
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->transform().up().x, 1, 1e-4f);
    EXPECT_NEAR(splash->transform().up().y, 0, 1e-4f);
}

}  // namespace
}  // namespace rb
