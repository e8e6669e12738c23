#pragma once
// Saving pictures as compressed PNG files.
//
// To render a scene offscreen into a PNG: in a headless run of `ragbrawl` (a scenario) Graphics
// already draws into an offscreen SDL target, so
//
//     Image picture;
//     if (DrawScenePicture(scene, picture)) WritePng("pose.png", picture);   // render/scene_picture.h
//
// Elsewhere (tests, tools) set the target up first; SDL's software renderer needs no display:
//
//     auto backend = SdlRenderBackend::Offscreen({800, 600});
//     Graphics::Init(*backend);   // before building the scene, so sprites come from this atlas
//     ... build the scene with a Camera and renderers, run a frame ...
//     DrawScenePicture(scene, picture);
//     ...
//     Graphics::Shutdown();       // before the backend goes
#include <cstdint>
#include <string>

#include "engine/render/image.h"

namespace rb {

// False (and a log line) for an empty picture or when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba);
inline bool WritePng(const std::string& path, const Image& image) {
    return WritePng(path, image.width, image.height, image.rgba.data());
}

}  // namespace rb
