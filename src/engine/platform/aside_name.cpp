#include "engine/platform/aside_name.h"

#include <fmt/format.h>

#include <ctime>

namespace rb {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".bad-%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = WithSuffix(file, stamp);
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = WithSuffix(file, fmt::format("{0}-{1}", stamp, n));
    return aside;
}

}  // namespace rb
