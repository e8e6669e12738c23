#pragma once
// A fixture for building whole mission scenes: fresh statics, an empty active scene, and frames of
// 1/60 s to run it.
#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/game_test.h"

namespace rb::test {

class MissionSceneTest : public GameTest {
protected:
    MissionSceneTest() : scene(std::make_unique<Scene>("Mission")) { Scene::SetActive(scene.get()); }
    ~MissionSceneTest() override {
        scene.reset();
        Scene::SetActive(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(*scene, 1.0f / 60.0f);
    }

    std::unique_ptr<Scene> scene;
    FrameLoop loop;
};

}  // namespace rb::test
