#pragma once
// Pictures the player keeps, such as screenshots, under names that never overwrite an older one.
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace rb {

// Writes `picture` as <folder>/<prefix>-<local time>.png (with -2, -3... when taken within one
// second), creating the folder; returns the file's path, empty (logged) when it cannot be written.
std::string SaveTimestampedPng(const Image& picture, const std::filesystem::path& folder,
                               const std::string& prefix);

}  // namespace rb
