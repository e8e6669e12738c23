#pragma once
// Where a damaged file is moved so that a fresh one can start in its place and nothing is lost.
#include <filesystem>
#include <string>

namespace rb {

// `file` with `suffix` appended to its full name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix);
// A name beside `file` that nothing uses yet, stamped with the local time: "<file>.bad-<time>".
std::filesystem::path AsideName(const std::filesystem::path& file);

}  // namespace rb
