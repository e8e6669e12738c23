#include "engine/platform/data_folder.h"

#include <cstdlib>

namespace rb {

namespace {
constexpr std::string_view kAppName = "ragbrawl";

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}
}  // namespace

std::filesystem::path DataFolderFor(std::string_view overrideFolder, const char* xdgDataHome,
                                    const char* home, std::string_view appName) {
    if (!overrideFolder.empty()) return std::filesystem::path(overrideFolder);
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / appName;
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / appName;
    return {};
}

std::filesystem::path ResolveDataFolder(std::string_view overrideFolder) {
    return DataFolderFor(overrideFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), kAppName);
}

}  // namespace rb
