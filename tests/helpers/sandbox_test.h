#pragma once
// A fixture with the sandbox built and active: the level's cameras, backdrop and interface, the
// user's fighter, the dummy, a crate and a bottle. Frames read input as the game does, so tests can
// script the mouse and touches.
#include <gtest/gtest.h>

#include <memory>

#include "content/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/screen.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/input/input_handler.h"
#include "game/level/events_holder.h"

namespace rb {

class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Clear();
        Input::Reset();
        EventsHolder::RemoveAllListeners();
        Physics2D::ResetSettings();
        Screen::width = 1280;
        Screen::height = 720;
        savedZoom_ = InputHandler::currentCamZoom;
        scene = std::make_unique<Scene>(kSandboxScene);
        Scene::SetActive(scene.get());
        BuildSandbox(*scene);
        loop.pollInput = [] { Input::BeginFrame(); };
    }
    void TearDown() override {
        scene.reset();
        Scene::SetActive(nullptr);
        Input::Reset();
        InputHandler::currentCamZoom = savedZoom_;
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

private:
    float savedZoom_ = 0;
};

}  // namespace rb
