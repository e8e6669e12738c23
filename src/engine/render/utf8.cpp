/*
 * Decodes UTF-8 by taking the sequence length from the lead byte and folding in six bits per
 * continuation byte.
 */
#include "engine/render/utf8.h"

namespace rb {

uint32_t NextCodepoint(std::string_view text, size_t& at) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // `at` must be below text.size() on entry.
    const uint8_t lead = byte(at++);
    if (lead < 0x80) return lead;
    int extra = 0;
    uint32_t cp = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, cp = lead & 0x07;
    else
        return kReplacement;
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call reads it as a lead.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(at++) & 0x3F);
    }
    return cp;
}

}  // namespace rb
