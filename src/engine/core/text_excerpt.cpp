/*
 * Checks UTF-8 strictly, character by character, and builds a short quotation from it in which
 * invalid bytes, ASCII control characters and backslashes become escapes.
 */
#include "engine/core/text_excerpt.h"

#include <fmt/format.h>

#include <cstdint>

namespace rb {

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // `at` must lie inside the text; the first byte is read without a check.
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t cp = 0;
    // 0xC0 and 0xC1 are left out, as they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, cp = lead & 0x1Fu;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, cp = lead & 0x07u;
    else
        return 0;
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (byte(at + i) & 0x3Fu);
    }
    // The bytes E0 80 AF have the right shape but decode to 0x2F, which fits in one byte, so they
    // are refused.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? 0 : length;
}

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < maxCharacters; ++characters) {
        const std::size_t length = Utf8CharacterLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        // An invalid sequence is escaped one byte at a time, so decoding picks up again at the
        // next good character, and each escape counts as one character of the limit.
        if (length == 0 || byte < 0x20 || byte == 0x7F || byte == '\\') {
            switch (byte) {
                case '\n':
                    shown += "\\n";
                    break;
                case '\t':
                    shown += "\\t";
                    break;
                case '\r':
                    shown += "\\r";
                    break;
                case '\\':
                    shown += "\\\\";
                    break;
                default:
                    shown += fmt::format("\\x{0:02X}", byte);
            }
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    if (at < text.size()) shown += fmt::format("... ({0} bytes in all)", text.size());
    return shown;
}

}  // namespace rb
