#pragma once
// The scene's virtual cameras. After every LateUpdate each one tracks its target; then the main
// camera takes the live one's position and size, blending over `blendTime` seconds when the live
// camera changes. The position goes to the main camera's topmost parent (itself when it has none).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace rb {

class Scene;
class VirtualCamera;

class CameraRig : public SceneSystem {
public:
    static CameraRig& Of(Scene& scene);

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    // Highest priority, ties to the one enabled last; null when there is none.
    VirtualCamera* Live() const;

    void LateFrame() override;

    float blendTime = 0.6f;  // game seconds to swing from one live camera to the next

private:
    std::vector<VirtualCamera*> cameras_;
    uint64_t nextSeq_ = 1;
    VirtualCamera* lastLive_ = nullptr;
    float blendLeft_ = 0;
    Vec2 blendFrom_;
    float blendFromSize_ = 0;
};

}  // namespace rb
