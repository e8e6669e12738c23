#pragma once
// Saving pictures as PNG files.
//
// To render a scene offscreen into a PNG (headless scenarios, galleries):
//
//     auto backend = SdlRenderBackend::Offscreen({800, 600});   // no window or video driver needed
//     Graphics::Init(*backend);                                  // atlas and fonts on that backend
//     ... build the scene with a Camera and renderers, run a frame ...
//     RenderSystem::Of(scene).Draw(*backend, /*present=*/false);
//     Image picture;
//     backend->ReadPixels(picture);
//     WritePng("pose.png", picture);
#include <cstdint>
#include <string>

#include "engine/render/image.h"

namespace rb {

// False (and a log line) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba);
inline bool WritePng(const std::string& path, const Image& image) {
    return WritePng(path, image.width, image.height, image.rgba.data());
}

}  // namespace rb
