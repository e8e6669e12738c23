/*
 * Picks the per-user folders by one shared rule: an override first, then an XDG value, then a
 * fixed place below the home folder. The functions ending in "For" work on their arguments alone
 * and differ only in that fallback, while the Resolve functions feed them this process's
 * environment. Pictures take one more step, since the desktop's own user-dirs.dirs may name the
 * folder when the environment does not. Nothing here creates a folder, so callers get a bare path,
 * empty when no place is known.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <sstream>

#include "engine/platform/bounded_file.h"

namespace rb {

namespace {
constexpr std::string_view kAppName = "ragbrawl";
constexpr std::string_view kPicturesName = "Ragbrawl";

// An empty variable counts as unset, just like the null that getenv gives for a missing one.
bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

std::filesystem::path BaseFolderFor(std::string_view overrideFolder, const char* xdgValue, const char* home,
                                    const char* homeRelative, std::string_view appName) {
    // The override is used whole, without `appName`; the other choices get it appended, so home
    // "/home/me" with ".local/share" and "ragbrawl" gives /home/me/.local/share/ragbrawl.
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

std::string PicturesDirOfUserDirs(std::string_view userDirs, const char* home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        // The key must open the line, which skips entries commented out with "#"; the first line
        // that matches settles the result.
        if (line.rfind(kKey, 0) != 0) continue;
        const size_t end = line.find('"', kKey.size());
        if (end == std::string::npos) return "";
        std::string value = line.substr(kKey.size(), end - kKey.size());
        // With home "/home/me", "$HOME/Bilder" becomes "/home/me/Bilder"; without a home the value
        // cannot be resolved.
        if (value.rfind(kHome, 0) == 0) {
            if (!IsSet(home)) return "";
            value = std::string(home) + value.substr(kHome.size());
        }
        return std::filesystem::path(value).is_absolute() ? value : "";
    }
    return "";
}

std::filesystem::path ResolvePicturesFolder(std::string_view overrideFolder) {
    const char* home = std::getenv("HOME");
    const char* fromEnvironment = std::getenv("XDG_PICTURES_DIR");
    std::string fromUserDirs;
    // The empty name keeps this at the configuration folder itself, where user-dirs.dirs lies,
    // rather than a folder of the game's.
    const std::filesystem::path config =
        BaseFolderFor("", std::getenv("XDG_CONFIG_HOME"), home, ".config", "");
    if (!IsSet(fromEnvironment) && !config.empty()) {
        std::string refusal;
        // A missing or refused file is no error: `fromUserDirs` stays empty and the refusal goes
        // unused.
        if (const auto text = ReadBoundedFile(config / "user-dirs.dirs", FileLimits::kSmallText, refusal))
            fromUserDirs = PicturesDirOfUserDirs(*text, home);
    }
    // An empty `fromUserDirs` counts as unset in BaseFolderFor, which then falls back to
    // $HOME/Pictures.
    return PicturesFolderFor(overrideFolder, IsSet(fromEnvironment) ? fromEnvironment : fromUserDirs.c_str(),
                             home, kPicturesName);
}

}  // namespace rb
