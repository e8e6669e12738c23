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
// The pictures folder as the desktop's user-dirs.dirs names it (XDG_PICTURES_DIR="$HOME/Bilder"),
// $HOME put in; empty when the text names none, or one that is not absolute.
std::string PicturesDirOfUserDirs(std::string_view userDirs, const char* home);
// Also reads $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/) when XDG_PICTURES_DIR is not set,
// so a desktop in another language keeps its own folder name.
std::filesystem::path ResolvePicturesFolder(std::string_view overrideFolder);

}  // namespace rb
