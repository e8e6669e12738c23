/*
 * Builds a file name from the prefix and the local time, looks for one not yet taken, and leaves
 * encoding and writing to WritePng.
 */
#include "engine/platform/picture_file.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/png_file.h"

namespace rb {

std::string SaveTimestampedPng(const Image& picture, const std::filesystem::path& folder,
                               const std::string& prefix) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Cannot create {0}: {1}", folder.string(), ec.message());
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = folder / fmt::format("{0}-{1}.png", prefix, stamp);
    // WritePng truncates an existing file, so a free name has to be found first. Counting starts
    // at 2 because the unnumbered name stands for the first picture.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / fmt::format("{0}-{1}-{2}.png", prefix, stamp, n);
    return WritePng(path.string(), picture) ? path.string() : std::string();
}

}  // namespace rb
