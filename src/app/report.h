#pragma once
// The JSON figures of a run, written where --report points.
#include <nlohmann/json.hpp>

#include <string>

namespace rb {

// Writes `figures` to `path` (to report.json inside it when `path` is a folder) through a temporary
// file, so a reader never sees half a report.
bool WriteReport(std::string path, const nlohmann::ordered_json& figures);

}  // namespace rb
