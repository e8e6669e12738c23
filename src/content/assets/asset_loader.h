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
// The document in `text` as LoadJsonAsset reads it: comments allowed, nesting bounded like every
// JSON the game reads (Json::kMaxDepth), every number within an int's range (so that reading it as
// an int or a float is defined). Throws std::runtime_error naming `name`.
nlohmann::json ParseJsonAsset(std::string_view text, const std::string& name);

}  // namespace rb
