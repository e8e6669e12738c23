#include "engine/platform/data_folder.h"

#include <cstdlib>

namespace rb {

namespace {
constexpr std::string_view kAppName = "ragbrawl";
constexpr std::string_view kPicturesName = "Ragbrawl";

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

std::filesystem::path BaseFolderFor(std::string_view overrideFolder, const char* xdgValue, const char* home,
                                    const char* homeRelative, std::string_view appName) {
    if (!overrideFolder.empty()) return std::filesystem::path(overrideFolder);
    // The base directory rules ignore a relative XDG value.
    if (IsSet(xdgValue) && std::filesystem::path(xdgValue).is_absolute())
        return std::filesystem::path(xdgValue) / appName;
    if (IsSet(home)) return std::filesystem::path(home) / homeRelative / appName;
    return {};
}
}  // namespace

std::filesystem::path DataFolderFor(std::string_view overrideFolder, const char* xdgDataHome,
                                    const char* home, std::string_view appName) {
    return BaseFolderFor(overrideFolder, xdgDataHome, home, ".local/share", appName);
}

std::filesystem::path StateFolderFor(std::string_view overrideFolder, const char* xdgStateHome,
                                     const char* home, std::string_view appName) {
    return BaseFolderFor(overrideFolder, xdgStateHome, home, ".local/state", appName);
}

std::filesystem::path ConfigFolderFor(std::string_view overrideFolder, const char* xdgConfigHome,
                                      const char* home, std::string_view appName) {
    return BaseFolderFor(overrideFolder, xdgConfigHome, home, ".config", appName);
}

std::filesystem::path PicturesFolderFor(std::string_view overrideFolder, const char* xdgPicturesDir,
                                        const char* home, std::string_view appName) {
    return BaseFolderFor(overrideFolder, xdgPicturesDir, home, "Pictures", appName);
}

std::filesystem::path ResolveDataFolder(std::string_view overrideFolder) {
    return DataFolderFor(overrideFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), kAppName);
}

std::filesystem::path ResolveStateFolder(std::string_view overrideFolder) {
    return StateFolderFor(overrideFolder, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), kAppName);
}

std::filesystem::path ResolveConfigFolder(std::string_view overrideFolder) {
    return ConfigFolderFor(overrideFolder, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), kAppName);
}

std::filesystem::path ResolvePicturesFolder(std::string_view overrideFolder) {
    return PicturesFolderFor(overrideFolder, std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"),
                             kPicturesName);
}

}  // namespace rb
