#pragma once
// Clips by name for the whole process. Variants of one sound share a base name with a number:
// "scream_0", "scream_1", ...; Group("scream") returns them in order, Get("scream") the first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace rb {

class AudioClips {
public:
    // Replaces a clip of the same name.
    static void Register(AudioClipRef clip);
    // The clip named so, else the first variant of that base name; null (and a log line) if none.
    static AudioClipRef Get(std::string_view name);
    // The clip named so and its numbered variants, in number order.
    static std::vector<AudioClipRef> Group(std::string_view baseName);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace rb
