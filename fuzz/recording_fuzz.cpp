// A recording's text as --replay meets it: refused or read, never a crash, and what is read writes
// back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/replay/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rb::ParsedRecording parsed =
        rb::ParseRecording(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.recording) return 0;
    const std::string written = rb::WriteRecording(*parsed.recording);
    const rb::ParsedRecording again = rb::ParseRecording(written);
    if (!again.recording || rb::WriteRecording(*again.recording) != written) std::abort();
    return 0;
}
