/*
 * Moves the main camera to the virtual camera that is live, blending when that changes. Virtual
 * cameras join and leave through Add and Remove; LateFrame tracks them, picks the live one and
 * then writes position and size.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace rb {

CameraRig& CameraRig::Of(Scene& scene) {
    if (CameraRig* rig = scene.GetSystem<CameraRig>()) return *rig;
    return scene.AddSystem<CameraRig>();
}

void CameraRig::Add(VirtualCamera* camera) {
    // The rising number lets Live settle equal priorities in favour of the camera added last.
    camera->enableSeq_ = nextSeq_++;
    cameras_.push_back(camera);
}

void CameraRig::Remove(VirtualCamera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
    // Drops the pointer so it cannot outlive the camera. The next live camera then counts as the
    // first and is cut to.
    if (lastLive_ == camera) lastLive_ = nullptr;
}

VirtualCamera* CameraRig::Live() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : cameras_) {
        if (!live || camera->Priority > live->Priority ||
            (camera->Priority == live->Priority && camera->enableSeq_ > live->enableSeq_))
            live = camera;
    }
    return live;
}

void CameraRig::LateFrame() {
    const float dt = Time::deltaTime;
    // Tracks every camera, live or not, before any position is read.
    for (VirtualCamera* camera : cameras_) camera->Track(dt);
    VirtualCamera* live = Live();
    Camera* main = Camera::main();
    if (!live || !main) return;
    // The camera's topmost parent carries the shot, so a camera hung under it keeps its own
    // local offset (a shake).
    Transform& eye = *main->transform().root();
    if (live != lastLive_) {
        // The first live camera is a cut; later switches swing across.
        blendLeft_ = lastLive_ ? blendTime : 0;
        // Starts from what is shown now, so a switch during a blend carries on without a jump.
        blendFrom_ = eye.position();
        blendFromSize_ = main->orthographicSize;
        lastLive_ = live;
    }
    const Vec2 goal = live->transform().position();
    if (blendLeft_ > 0 && blendTime > 0) {
        blendLeft_ = std::max(0.0f, blendLeft_ - dt);
        const float t = 1.0f - blendLeft_ / blendTime;
        // Smoothstep, slow at both ends: a quarter of the way through, t = 0.25 gives about 0.16.
        // The goal is read anew each frame, so the blend lands on a moving target.
        const float eased = t * t * (3 - 2 * t);
        eye.SetPosition(Vec2::Lerp(blendFrom_, goal, eased));
        main->orthographicSize = Mathf::Lerp(blendFromSize_, live->orthographicSize, eased);
        return;
    }
    eye.SetPosition(goal);
    main->orthographicSize = live->orthographicSize;
}

}  // namespace rb
