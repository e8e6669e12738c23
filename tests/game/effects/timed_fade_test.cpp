#include "game/effects/timed_fade.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace rb {
namespace {

using TimedFadeTest = test::GameTest;

TEST_F(TimedFadeTest, FadesOutThenGoes) {
    Scene scene;
    GameObject* flash = scene.CreateObject("flash");
    auto* sprite = flash->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{1, 1});
    sprite->color = Color::White().WithAlpha(0.8f);
    flash->AddComponent<TimedFade>()->lifetime = 0.4f;
    Ref<GameObject> alive(flash);
    FrameLoop loop;
    loop.RunFrame(scene, 0.2f);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(sprite->color.a, 0.4f, 0.05f);
    EXPECT_GT(flash->transform().localScale().x, 1.0f);
    loop.RunFrame(scene, 0.25f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace rb
