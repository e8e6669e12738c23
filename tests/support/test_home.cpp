// Every test binary, and every run it starts, keeps settings and screenshots beside the logs that
// CTest already sends into the build tree (XDG_STATE_HOME), never in the real home folder.
#include <cstdlib>
#include <string>

namespace {
bool KeepOutOfHome() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (!state || !*state) return false;
    const std::string base = std::string(state) + "/..";
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 0);
    setenv("XDG_PICTURES_DIR", (base + "/pictures").c_str(), 0);
    return true;
}
[[maybe_unused]] const bool kOutOfHome = KeepOutOfHome();
}  // namespace
