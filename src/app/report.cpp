/*
 * Writes a run's figures as indented JSON to a temporary file beside the target, then renames it
 * to the target, stopping with a logged error at the first step that fails.
 */
#include "app/report.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace rb {

bool WriteReport(std::string path, const nlohmann::ordered_json& figures) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        path = (std::filesystem::path(path) / "report.json").string();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write the report to '{0}'", path);
            return false;
        }
        out << figures.dump(2) << '\n';
        // Output is buffered, so a full disk may only show here; the block then closes the file
        // before it is renamed.
        if (!out.flush()) {
            Log::Error("Cannot write the report to '{0}'", path);
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot move the report into '{0}'", path);
        return false;
    }
    return true;
}

}  // namespace rb
