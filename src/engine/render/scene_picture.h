#pragma once
// A picture of a scene as its main camera and screen renderers show it, drawn into the current
// Graphics backend without presenting. Headless runs of `ragbrawl` draw into a 1280 x 720 offscreen
// SDL target, so a scenario can take pictures:
//
//     Image picture;
//     if (DrawScenePicture(scene, picture)) WritePng(path, picture);   // engine/platform/png_file.h
#include "engine/render/image.h"

namespace rb {

class Scene;

// False when Graphics is not set up or its backend keeps no pixels (the counting backend).
bool DrawScenePicture(Scene& scene, Image& out);

}  // namespace rb
