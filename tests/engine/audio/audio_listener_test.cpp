/*
 * Checks that an AudioListener passes its object's position on to Audio, both when enabled and
 * after a frame.
 */
#include "engine/audio/audio_listener.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using AudioListenerTest = test::EngineTest;

TEST_F(AudioListenerTest, TheEarsFollowTheirObject) {
    Scene scene;
    FrameLoop loop;
    GameObject* camera = scene.CreateObject("camera");
    camera->transform().SetPosition({4, 2});
    camera->AddComponent<AudioListener>();
    // No frame has run yet, so the position must be set by enabling the component and not by the
    // first update.
    EXPECT_EQ(Audio::listenerPosition(), Vec2(4, 2)) << "from the moment it is enabled";
    camera->transform().SetPosition({-7, 3});
    loop.RunFrame(scene, 0.02f);
    EXPECT_EQ(Audio::listenerPosition(), Vec2(-7, 3));
}

}  // namespace
}  // namespace rb
