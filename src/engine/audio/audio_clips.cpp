/*
 * Holds the clips in one map sorted by name and finds variants by parsing the number after the
 * base name. Get tries the exact name first, then the lowest variant, so "scream" is found even
 * when only "scream_0" is registered.
 */
#include "engine/audio/audio_clips.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/log.h"

namespace rb {

namespace {
std::map<std::string, AudioClipRef, std::less<>>& Clips() {
    static std::map<std::string, AudioClipRef, std::less<>> clips;
    return clips;
}

// The variant number when `name` is `baseName` or `baseName_N`; -1 otherwise.
long VariantOf(std::string_view name, std::string_view baseName) {
    if (name.substr(0, baseName.size()) != baseName) return -1;
    const std::string_view rest = name.substr(baseName.size());
    if (rest.empty()) return 0;
    // Turns down "screams" and "scream_" for the base "scream".
    if (rest.size() < 2 || rest[0] != '_') return -1;
    long number = 0;
    for (char c : rest.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        number = number * 10 + (c - '0');
    }
    // For the base "scream", "scream" gives 0, "scream_0" gives 1 and "scream_2" gives 3.
    return number + 1;  // the bare name sorts first
}
}  // namespace

void AudioClips::Register(AudioClipRef clip) {
    if (!clip) return;
    // std::move is only a cast here; the clip is emptied by the assignment, after its name has
    // been read for the key.
    Clips()[clip->name()] = std::move(clip);
}

AudioClipRef AudioClips::Get(std::string_view name) {
    if (auto it = Clips().find(name); it != Clips().end()) return it->second;
    auto group = Group(name);
    if (!group.empty()) return group.front();
    Log::Warning("No sound named \"{0}\"", name);
    return nullptr;
}

std::vector<AudioClipRef> AudioClips::Group(std::string_view baseName) {
    std::vector<std::pair<long, AudioClipRef>> found;
    for (const auto& [name, clip] : Clips())
        if (const long variant = VariantOf(name, baseName); variant >= 0) found.emplace_back(variant, clip);
    // The map's text order would put "scream_10" before "scream_2", so the numbers decide.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AudioClipRef> out;
    for (auto& [variant, clip] : found) out.push_back(std::move(clip));
    return out;
}

bool AudioClips::Has(std::string_view name) {
    // Exact names only: this can be false for a base name that Get still resolves to a variant.
    return Clips().find(name) != Clips().end();
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Clips()) names.push_back(entry.first);
    return names;
}

void AudioClips::Clear() {
    // Clips still held elsewhere, such as by a source, live on.
    Clips().clear();
}

}  // namespace rb
