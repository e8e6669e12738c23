#pragma once
// A per-scene service that the frame drives (physics, tilemap rebuilds, drawing lists).

namespace rb {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After every component's FixedUpdate of one fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate, before the frame is drawn.
    virtual void LateFrame() {}
    // Around drawing: `stepFraction` (0..1) is how far real time has run past the last fixed step,
    // in steps. What a system changes for the picture it puts back in AfterDraw.
    virtual void BeforeDraw(float /*stepFraction*/) {}
    virtual void AfterDraw() {}
};

}  // namespace rb
