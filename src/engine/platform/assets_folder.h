#pragma once
// Where the game's assets are, found from the running program so that a build tree and an
// installation (bin/ragbrawl beside share/ragbrawl/assets) work wherever they are moved.
#include <filesystem>
#include <string>

namespace rb {

// The first of, relative to the folder of the executable: assets/, ../assets/ (the tests' and
// benchmarks' folders in a build tree), ../share/ragbrawl/assets/ (installed); else the folder the
// build was made from. Worked out once.
const std::string& AssetsFolder();
// The same search from a given program folder; `fallback` when none of them has the assets.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& fallback);

}  // namespace rb
