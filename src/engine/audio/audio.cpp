/*
 * Keeps the process-wide sound state in one object created on first use: the optional device, the
 * registered sources, the listener, the volumes and the pause flag. Sources add themselves and
 * read gain, listener and device from here whenever they mix, so a changed volume reaches them at
 * their next mix rather than at once. The device pointer may be null, and calls that would forward
 * to it then just skip it.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace rb {

namespace {
struct State {
    std::unique_ptr<AudioDevice> device;
    std::vector<AudioSource*> sources;
    Vec2 listener;
    bool hasListener = false;
    bool reportedSilence = false;
    float master = 1;
    float channels[2] = {1, 1};
    bool paused = false;
};

// Never destroyed: clips held by other statics still let go of their buffers at exit.
State& S() {
    static State* state = new State;
    return *state;
}
}  // namespace

bool Audio::OpenDevice(const char* deviceName) {
    State& s = S();
    // An open device is kept, even when another name is asked for; CloseDevice has to come first
    // to switch.
    if (s.device) return true;
    std::string error;
    const char* silent = std::getenv("RAGBRAWL_SILENT");
    // A variable that is set but empty counts as not set.
    if (silent && *silent) {
        error = "off (RAGBRAWL_SILENT)";
    } else {
        // OpenAL's own diagnostics would repeat ours; a user who set the level keeps it.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        s.device = OpenOpenAlDevice(deviceName, error);
        if (s.device) return true;
    }
    if (!s.reportedSilence) Log::Warning("Sound: {0}; playing silently", error);
    s.reportedSilence = true;
    return false;
}

void Audio::CloseDevice() {
    // Stops the sources while the device still exists, so each can hand its voice back to it.
    StopAll();
    S().device.reset();
}

void Audio::Reset() {
    CloseDevice();
    S().reportedSilence = false;
    S().listener = {};
    S().hasListener = false;
    S().master = 1;
    S().channels[0] = S().channels[1] = 1;
    // Set directly instead of through SetPaused, as no device is left to tell. Registered sources
    // stay registered.
    S().paused = false;
}

void Audio::SetMasterVolume(float volume) {
    S().master = Mathf::Clamp01(volume);
}

void Audio::SetChannelVolume(AudioChannel channel, float volume) {
    S().channels[static_cast<int>(channel)] = Mathf::Clamp01(volume);
}

float Audio::GainOf(AudioChannel channel) {
    // A master of 0.5 and a channel of 0.8 give 0.4; both are clamped when set, so the product
    // stays within 0 .. 1.
    return S().master * S().channels[static_cast<int>(channel)];
}

void Audio::SetPaused(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    s.paused = paused;
    // Without a device the flag alone still holds the sources, since their LateUpdate checks it
    // before moving the playhead.
    if (s.device) s.device->SetPaused(paused);
}

bool Audio::paused() {
    return S().paused;
}

bool Audio::hasDevice() {
    return S().device != nullptr;
}

void Audio::StopAll() {
    // Iterates over a copy: Stop can destroy a source's object, and a source being destroyed
    // removes itself from the registered list.
    const std::vector<AudioSource*> sources = S().sources;
    for (AudioSource* source : sources) source->Stop();
}

void Audio::SetListenerPosition(Vec2 position) {
    S().listener = position;
    S().hasListener = true;
}
Vec2 Audio::listenerPosition() {
    return S().listener;
}
bool Audio::hasListener() {
    return S().hasListener;
}

int Audio::playingCount() {
    const auto& sources = S().sources;
    return static_cast<int>(
        std::count_if(sources.begin(), sources.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

AudioDevice* Audio::device() {
    return S().device.get();
}

void Audio::Register(AudioSource* source) {
    S().sources.push_back(source);
}

void Audio::Unregister(AudioSource* source) {
    auto& sources = S().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void Audio::ForgetClip(const AudioClip& clip) {
    if (AudioDevice* d = device()) d->ForgetClip(clip);
}

}  // namespace rb
