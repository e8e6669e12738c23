#pragma once
// Reads the game's JSON data from the assets folder found beside the program (AssetsFolder).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/tunable_checks.h"

namespace rb {

// Full path of a file under the assets folder; `relativePath` uses '/' separators.
std::string AssetPath(std::string_view relativePath);
// The parsed document. A missing or malformed file throws std::runtime_error naming the file: the
// assets ship with the program, so a broken one is a build fault, not a player's problem.
nlohmann::json LoadJsonAsset(std::string_view relativePath);
// The same, with its tunable numbers checked (see ApplyTunableChecks).
nlohmann::json LoadJsonAsset(std::string_view relativePath, const std::vector<TunableCheck>& checks);

}  // namespace rb
