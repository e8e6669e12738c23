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
};

}  // namespace rb
