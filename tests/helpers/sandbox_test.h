#pragma once
// A fixture with the sandbox built and active: the level's cameras, backdrop and interface, the
// user's fighter, the dummy, a crate and a bottle. Frames read input as the game does, so tests can
// script the mouse and touches.
#include <memory>

#include "content/sandbox/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {

class SandboxTest : public test::GameTest {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>(kSandboxScene);
        Scene::SetActive(scene.get());
        BuildSandbox(*scene);
        loop.pollInput = [] { Input::BeginFrame(); };
    }
    void TearDown() override {
        scene.reset();
        Scene::SetActive(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(*scene, 1.0f / 60.0f);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    Player* Fighter(bool local) const {
        for (Player* player : scene->FindObjectsOfType<Player>())
            if ((player->GetComponent<PlayerBehaviour>() != nullptr) == local) return player;
        return nullptr;
    }

    std::unique_ptr<Scene> scene;
    FrameLoop loop;
};

}  // namespace rb
