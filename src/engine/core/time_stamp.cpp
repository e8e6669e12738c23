/*
 * Formats the current local time to whole seconds, so calls within one second return equal text.
 */
#include "engine/core/time_stamp.h"

#include <ctime>

namespace rb {

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace rb
