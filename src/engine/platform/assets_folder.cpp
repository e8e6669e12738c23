/*
 * Finds the assets by trying fixed places relative to the running executable, then falls back to a
 * path compiled into the build.
 */
#include "engine/platform/assets_folder.h"

#include <system_error>

namespace rb {

namespace {
// A file every build ships, to tell the assets folder from another folder of that name.
constexpr const char* kMarker = "scenes";

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which sends the search straight to the fallback.
    return ec ? std::filesystem::path() : program.parent_path();
}
}  // namespace

std::filesystem::path FindAssetsFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& fallback) {
    if (!programFolder.empty()) {
        for (const char* relative : {"assets", "../assets", "../share/ragbrawl/assets"}) {
            std::error_code ec;
            const auto candidate = (programFolder / relative).lexically_normal();
            // With the error code, a candidate that cannot be examined counts as no match instead
            // of throwing.
            if (std::filesystem::is_directory(candidate / kMarker, ec)) return candidate;
        }
    }
    return fallback;
}

const std::string& AssetsFolder() {
    static const std::string folder = FindAssetsFolder(ProgramFolder(), RAGBRAWL_ASSETS_DIR).string();
    return folder;
}

}  // namespace rb
