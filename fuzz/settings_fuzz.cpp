// settings.json as the game reads it at a windowed start: the settings and the key bindings in it,
// refused or read, never a crash; what is read writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/quiet_log.h"
#include "game/input/key_bindings.h"
#include "game/settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::SilenceLog();
    rb::Settings settings;
    if (!rb::ParseSettings(std::string(reinterpret_cast<const char*>(data), size), settings)) return 0;
    rb::KeyBindings::Conflicts(settings.keys);
    rb::Settings again;
    if (!rb::ParseSettings(rb::SettingsText(settings), again) || !(again == settings)) std::abort();
    return 0;
}
