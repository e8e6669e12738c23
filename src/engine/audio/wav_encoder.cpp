/*
 * Writes a clip as a mono 16-bit WAV in memory: a 44-byte header, then the samples. Header fields
 * and samples alike go out byte by byte, so the result does not depend on the machine's byte
 * order.
 */
#include "engine/audio/wav_encoder.h"

#include <cmath>

#include "engine/core/math.h"

namespace rb {

namespace {
// Lowest byte first: 44100 is 0xAC44, written in four bytes as 44 AC 00 00.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // format block size
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);         // bytes per frame
    PutLittleEndian(out, 16, 2);        // bits per sample
    PutTag(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (float s : clip.samples()) {
        const long value = std::lround(Mathf::Clamp(s, -1.0f, 1.0f) * 32767.0f);
        // -1.0 becomes -32767, stored as the bytes 01 80.
        PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFFu, 2);
    }
    return out;
}

}  // namespace rb
