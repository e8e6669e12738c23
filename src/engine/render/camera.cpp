/*
 * Keeps a list of enabled cameras, from which main() picks, and converts between world and screen
 * points. Both conversions build a fresh view from the camera and the current screen size, so they
 * follow movement and resizing.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace rb {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
View ScreenView(const Camera& camera) {
    return camera.MakeView({Screen::width, Screen::height});
}
}  // namespace

Camera* Camera::main() {
    auto& cameras = EnabledCameras();
    for (Camera* camera : cameras)
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

View Camera::MakeView(PixelSize output) const {
    float halfHeight = orthographicSize;
    // On a 1000 x 2000 output, a portraitHalfWidth of 4 needs a half height of 8, which replaces
    // an orthographicSize of 5 but not one of 10. The width test prevents a division by zero.
    if (portraitHalfWidth > 0 && output.height > output.width && output.width > 0)
        halfHeight = std::max(halfHeight, portraitHalfWidth * static_cast<float>(output.height) /
                                              static_cast<float>(output.width));
    return View::Camera(transform().position(), halfHeight, output);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const View view = ScreenView(*this);
    return (world - view.origin) * view.scale;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const View view = ScreenView(*this);
    return screen / view.scale + view.origin;
}

}  // namespace rb
