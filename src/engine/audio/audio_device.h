#pragma once
// The sound output behind Audio: voices that play clips. Internal to engine/audio; sources talk to
// Audio, never to a device.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace rb {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A voice playing `clip` from `offset` seconds, or -1 when every voice is busy. The voice stays
    // reserved for the caller until StopVoice, even after the clip has ended.
    virtual int StartVoice(const AudioClip& clip, bool loop, float offset) = 0;
    // `pan` -1 (left) .. 1 (right).
    virtual void UpdateVoice(int voice, float gain, float pitch, float pan) = 0;
    virtual void StopVoice(int voice) = 0;
    // Holds every voice where it is, or lets them all go on; voices started while paused wait.
    virtual void SetPaused(bool paused) = 0;
    virtual void ForgetClip(const AudioClip& clip) = 0;
};

// The default output device, or the one named; null with the reason in `error` when none opens.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(const char* deviceName, std::string& error);

}  // namespace rb
