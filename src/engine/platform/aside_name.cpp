/*
 * Builds names beside a file by appending a suffix to its full name, extension included.
 */
#include "engine/platform/aside_name.h"

#include <fmt/format.h>

#include "engine/core/time_stamp.h"

namespace rb {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string stamp = ".bad-" + LocalTimeStamp();
    std::filesystem::path aside = WithSuffix(file, stamp);
    // A second file with the same stamp gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = WithSuffix(file, fmt::format("{0}-{1}", stamp, n));
    return aside;
}

}  // namespace rb
