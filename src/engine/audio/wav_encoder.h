#pragma once
// A clip as the bytes of a 16-bit mono WAV file, for listening to synthesised sounds elsewhere.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace rb {

std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace rb
