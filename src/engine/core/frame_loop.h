#pragma once
// One frame, in order: poll input; fixed steps while the scaled-time accumulator holds a step
// (FixedUpdate, physics, contact calls; capped per frame); Update; routines; tweens and delayed
// calls; LateUpdate; draw; end-of-frame destruction; a requested scene switch. While the game is
// paused (GamePause) the frame still runs, with no game time passing and no fixed steps.
#include <functional>

namespace rb {

class Scene;

class FrameLoop {
public:
    std::function<void()> pollInput;
    std::function<void(Scene&)> render;

    // Runs one frame of the current scene (SceneManager's, else the active one) after `realDelta`
    // real seconds.
    void RunFrame(float realDelta);
    void RunFrame(Scene& scene, float realDelta);
    int stepsLastFrame() const { return stepsLastFrame_; }
    // Real seconds the fixed steps of the last frame took together (read only for pacing: the
    // steps themselves never depend on it).
    double stepSecondsLastFrame() const { return stepSecondsLastFrame_; }
    // Real time run past the last fixed step, in steps (0..1): how far between the last two steps
    // the picture of this frame lies.
    float stepFraction() const;

private:
    double accumulator_ = 0;
    int stepsLastFrame_ = 0;
    double stepSecondsLastFrame_ = 0;
};

}  // namespace rb
