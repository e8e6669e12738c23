#pragma once
// Finds a font installed on the system through fontconfig and reads its file.
#include <cstdint>
#include <string>
#include <vector>

namespace rb {

// The bytes of the best match for `family` (e.g. "DejaVu Sans"); empty, with a log line, when
// fontconfig finds nothing readable.
std::vector<uint8_t> LoadSystemFont(const std::string& family);

}  // namespace rb
