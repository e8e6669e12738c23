#pragma once
// Where frames cannot keep up, fewer fixed steps and a slower game rather than a slide show: the
// real time a frame hands the frame loop is shortened so that its steps and the rest of the frame
// fit in kFrameSeconds, down to kSlowestShare of it (half game speed); past that the frames take
// longer instead. It follows running costs, so a single slow frame does not slow the game. The loop's steps
// follow only from the time handed to it, so a run replayed from the recorded times steps as the live one
// did, and headless runs (a virtual clock) never use it.
namespace rb {

class FrameLoop;

class OverloadGovernor {
public:
    // The frame an overloaded game keeps to: 32 a second, a margin over the 30 it holds.
    static constexpr double kFrameSeconds = 1.0 / 32;
    static constexpr double kSlowestShare = 0.5;

    // The seconds to hand `loop` for a frame that began `realDelta` after the one it ran last.
    float GameDelta(float realDelta, const FrameLoop& loop);
    // The same after a frame of `steps` fixed steps that took `stepSeconds` of real time together.
    float GameDelta(float realDelta, int steps, double stepSeconds);

private:
    // Running real seconds of one fixed step and of the rest of a frame; below 0 until measured.
    double stepSeconds_ = -1;
    double restSeconds_ = -1;
};

}  // namespace rb
