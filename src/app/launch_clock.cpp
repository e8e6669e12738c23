/*
 * Keeps one steady-clock time point in a static, so changes to the system's date do not disturb
 * the count; without MarkLaunch it starts at first use.
 */
#include "app/launch_clock.h"

#include <chrono>

namespace rb {

namespace {
std::chrono::steady_clock::time_point& Launch() {
    static std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    return launch;
}
}  // namespace

void MarkLaunch() {
    Launch() = std::chrono::steady_clock::now();
}

double SecondsSinceLaunch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Launch()).count();
}

}  // namespace rb
