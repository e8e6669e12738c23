/*
 * Background layers are shifted by the camera's step times their own scale, eased by a smoothing
 * factor. Awake or Start finds the camera, Start also records its position and the scales, and
 * LateUpdate measures each step from the position stored at the end of the previous one.
 */
#include "game/effects/parallax_2d_background.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace rb {

void Parallax2DBackground::Awake() {
    if (Camera* main = Camera::main()) cam = &main->transform();
}

void Parallax2DBackground::Start() {
    if (!cam)
        if (Camera* main = Camera::main()) cam = &main->transform();
    RB_ASSERT(
        cam,
        "Parallax2DBackground follows the main camera; the scene needs one before the background starts");
    if (cam) previousCamPos = cam->position();
    scales.assign(backgrounds.size(), 0.0f);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        if (backgrounds[i].object) scales[i] = -backgrounds[i].depth;
}

void Parallax2DBackground::LateUpdate() {
    if (!cam) return;
    const Vec2 camPos = cam->position();
    // At smoothing 0.5 a 0.02 s frame gives 0.01; the clamp keeps a long frame from overshooting
    // the target.
    const float t = Mathf::Clamp01(smoothing * Time::deltaTime);
    // Layers added after Start have no scale yet and stay still.
    for (size_t i = 0; i < backgrounds.size() && i < scales.size(); ++i) {
        GameObject* layer = backgrounds[i].object.Get();
        if (!layer) continue;
        Transform& tr = layer->transform();
        // Camera 2 to the right, depth 3: (0 - 2) * -3 = 6, so the target lies 6 to the right;
        // with t = 0.01 the layer moves 0.06.
        const Vec2 d = (previousCamPos - camPos) * scales[i];
        const Vec2 at = tr.position();
        position = at;
        if (parallaxMode != Mode::Vertical) position.x += d.x;
        if (parallaxMode != Mode::Horizontal) position.y += d.y;
        tr.SetPosition(Vec2::Lerp(at, position, t));
    }
    previousCamPos = camPos;
}

}  // namespace rb
