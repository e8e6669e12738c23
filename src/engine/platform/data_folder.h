#pragma once
// Where the player's data lives on disk.
#include <filesystem>
#include <string>
#include <string_view>

namespace rb {

// The folder chosen by `overrideFolder` when set, else $XDG_DATA_HOME/<appName> when that is an
// absolute path, else $HOME/.local/share/<appName>. Empty when none of them is known. The
// environment values are passed in so that the rule can be checked without touching the process.
std::filesystem::path DataFolderFor(std::string_view overrideFolder, const char* xdgDataHome,
                                    const char* home, std::string_view appName);

// The same rule over this process's environment, for the game "ragbrawl".
std::filesystem::path ResolveDataFolder(std::string_view overrideFolder);

}  // namespace rb
