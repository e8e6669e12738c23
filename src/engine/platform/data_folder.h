#pragma once
// Where the player's data, settings and pictures, and the game's own state such as its logs, live
// on disk.
#include <filesystem>
#include <string>
#include <string_view>

namespace rb {

// The folder chosen by `overrideFolder` when set, else $XDG_DATA_HOME/<appName> when that is an
// absolute path, else $HOME/.local/share/<appName>. Empty when none of them is known. The
// environment values are passed in so that the rule can be checked without touching the process.
std::filesystem::path DataFolderFor(std::string_view overrideFolder, const char* xdgDataHome,
                                    const char* home, std::string_view appName);
// The same rule for state kept between runs (logs): $XDG_STATE_HOME, else $HOME/.local/state.
std::filesystem::path StateFolderFor(std::string_view overrideFolder, const char* xdgStateHome,
                                     const char* home, std::string_view appName);

// The same rule for the player's settings: $XDG_CONFIG_HOME, else $HOME/.config.
std::filesystem::path ConfigFolderFor(std::string_view overrideFolder, const char* xdgConfigHome,
                                      const char* home, std::string_view appName);
// The same rule for pictures the player takes: $XDG_PICTURES_DIR, else $HOME/Pictures.
std::filesystem::path PicturesFolderFor(std::string_view overrideFolder, const char* xdgPicturesDir,
                                        const char* home, std::string_view appName);

// The same rules over this process's environment, for the game "ragbrawl" (pictures: "Ragbrawl").
std::filesystem::path ResolveDataFolder(std::string_view overrideFolder);
std::filesystem::path ResolveStateFolder(std::string_view overrideFolder);
std::filesystem::path ResolveConfigFolder(std::string_view overrideFolder);
std::filesystem::path ResolvePicturesFolder(std::string_view overrideFolder);

}  // namespace rb
