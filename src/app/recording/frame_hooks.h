#pragma once
// What a recording or a replay does around every frame of a run, windowed or headless.
namespace rb {

class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // The real frame time the frame runs with, given the one measured (or the headless one).
    virtual float BeforeFrame(float measured) = 0;
    // True ends the run.
    virtual bool AfterFrame() = 0;
};

}  // namespace rb
