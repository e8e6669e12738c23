#pragma once
// The scenarios' pictures of what a player sees: the scene drawn as its cameras show it and
// written as a PNG file.
#include <string>

namespace rb {

class Scene;

// False when nothing could be drawn or written.
bool WriteScenePicture(Scene& scene, const std::string& path);
// Into the existing folder `folder`, as `fileName`: the path written, or empty without the folder
// or when nothing could be drawn or written.
std::string WriteScenePictureInto(Scene& scene, const std::string& folder, const std::string& fileName);

}  // namespace rb
