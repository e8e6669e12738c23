/*
 * Draws a scene into an image and saves it as a PNG, at a full path or under a file name in a
 * folder.
 */
#include "app/scenarios/picture_files.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/png_file.h"
#include "engine/render/scene_picture.h"

namespace rb {

bool WriteScenePicture(Scene& scene, const std::string& path) {
    Image picture;
    return DrawScenePicture(scene, picture) && WritePng(path, picture);
}

std::string WriteScenePictureInto(Scene& scene, const std::string& folder, const std::string& fileName) {
    std::error_code error;
    // With the error code a failed lookup gives false and does not throw.
    if (!std::filesystem::is_directory(folder, error)) return {};
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    return WriteScenePicture(scene, path) ? path : std::string();
}

}  // namespace rb
