#pragma once
// A fixture with the fighter range built and active: services, floor and walls, nobody on it.
#include <gtest/gtest.h>

#include <memory>

#include "content/sandbox/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "game/animation/noob_animation_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {

class FighterRangeTest : public test::GameTest {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>(kFighterRangeScene);
        Scene::SetActive(scene.get());
        BuildFighterRange(*scene);
    }
    void TearDown() override { scene.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(*scene, 1.0f / 60.0f);
    }

    // A fresh fighter's fists wait out their rate before the first punch; these tests punch at once.
    static void RestedFists(Player& fighter) {
        fighter.noobAnimations->currentRate = fighter.noobAnimations->attackRate + 1;
    }

    std::unique_ptr<Scene> scene;
    FrameLoop loop;
};

}  // namespace rb
