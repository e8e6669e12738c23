#include "engine/core/frame_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace rb {

void FrameLoop::RunFrame(float realDelta) {
    SceneManager::ApplyPendingLoad();
    Scene* scene = SceneManager::Current();
    if (!scene) scene = Scene::Active();
    if (scene) RunFrame(*scene, realDelta);
    SceneManager::ApplyPendingLoad();
}

float FrameLoop::stepFraction() const {
    if (!(Time::fixedDeltaTime > 0)) return 1;
    return std::clamp(static_cast<float>(accumulator_ / Time::fixedDeltaTime), 0.0f, 1.0f);
}

void FrameLoop::RunFrame(Scene& scene, float realDelta) {
    ++Time::frameCount;
    Time::realtimeSinceStartup += realDelta;
    Time::unscaledDeltaTime = std::min(std::max(realDelta, 0.0f), Time::maximumDeltaTime);
    Time::deltaTime = GamePause::active() ? 0.0f : Time::unscaledDeltaTime * Time::timeScale;
    Time::time += Time::deltaTime;

    if (pollInput) pollInput();

    accumulator_ += Time::deltaTime;
    stepsLastFrame_ = 0;
    const auto stepsStarted = std::chrono::steady_clock::now();
    while (Time::fixedDeltaTime > 0 && accumulator_ >= Time::fixedDeltaTime) {
        if (stepsLastFrame_ == Time::maximumFixedStepsPerFrame) {
            // Overloaded: the backlog is dropped rather than spiralling, and so is the game time it
            // stood for, so animation and routines keep to what physics did and the whole game runs
            // slower than real time instead of dropping to a few frames a second.
            Time::time -= accumulator_;
            Time::deltaTime = std::max(0.0f, Time::deltaTime - static_cast<float>(accumulator_));
            accumulator_ = 0;
            break;
        }
        const float step = Time::fixedDeltaTime;
        const float frameDelta = Time::deltaTime;
        Time::inFixedStep = true;
        Time::deltaTime = step;
        Time::fixedTime += step;
        scene.FixedStep(step);
        ++Time::fixedStepCount;
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
        accumulator_ -= step;
        ++stepsLastFrame_;
    }
    stepSecondsLastFrame_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stepsStarted).count();

    scene.Update();
    scene.ResumeRoutines();
    Tweens::Advance(Time::deltaTime);
    scene.LateUpdate();
    if (render) {
        scene.BeforeDraw(stepFraction());
        render(scene);
        scene.AfterDraw();
    }
    scene.EndFrame();
}

}  // namespace rb
