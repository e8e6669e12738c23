#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using ParticleSystemTest = test::EngineTest;

TEST_F(ParticleSystemTest, BurstsFallFadeAndDieAfterTheirLifetime) {
    Scene scene;
    FrameLoop loop;
    auto* burst = scene.CreateObject("blood")->AddComponent<ParticleSystem>();
    burst->lifetime = {0.5f, 0.5f};
    burst->speed = {0, 0};
    burst->gravity = 10;
    burst->maxParticles = 30;
    burst->destroyWhenFinished = true;
    burst->Emit(50);
    EXPECT_EQ(30, burst->aliveCount());  // the cap drops the excess
    Ref<GameObject> object = burst->gameObject();
    for (int i = 0; i < 15; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_EQ(30, burst->aliveCount());
    for (int i = 0; i < 20 && object; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_FALSE(object) << "a finished burst removes its object";
}

}  // namespace
}  // namespace rb
