/*
 * Steps a fading sprite through its lifetime and checks that it turns transparent, grows, and
 * finally destroys its object. After 0.2 s of 0.4 s, half of the starting alpha of 0.8 is left.
 */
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
    // Frames short enough that the loop's step cap keeps game time with real time.
    for (int i = 0; i < 4; ++i) loop.RunFrame(scene, 0.05f);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(sprite->color.a, 0.4f, 0.05f);
    EXPECT_GT(flash->transform().localScale().x, 1.0f);
    // The total reaches 0.45 s, past the lifetime; only the reference may be consulted now, since
    // the raw pointers dangle.
    for (int i = 0; i < 5; ++i) loop.RunFrame(scene, 0.05f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace rb
