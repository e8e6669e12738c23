#pragma once
// Decoding UTF-8 text one character at a time.
#include <cstdint>
#include <string_view>

namespace rb {

// The character starting at `at`, moving `at` past it; a malformed byte reads as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& at);

}  // namespace rb
