// The only file that talks to OpenAL.
#include <AL/al.h>
#include <AL/alc.h>
#ifdef RAGBRAWL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"

namespace rb {

namespace {

// Enough for a brawl; a sound that finds none free is skipped.
constexpr int kMaxVoices = 64;

// Callers hold a voice as an index into voices_. Slots are reused but the vector does not shrink,
// so an index stays in range for the device's lifetime. Clips share one OpenAL buffer per clip id,
// however many voices play them.
class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // Loudness and panning are worked out by us, so the world's units do not matter to OpenAL.
        alDistanceModel(AL_NONE);
    }

    // Sources go before buffers because an attached buffer cannot be deleted. Both need the
    // context current, so it is released and destroyed after them, and the device closes last.
    ~OpenAlDevice() override {
        for (const Voice& v : voices_) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
        for (const auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    // Returns -1 when the clip cannot be buffered or no slot is free. A voice stays busy after its
    // sound has played out, until StopVoice hands the slot back.
    int StartVoice(const AudioClip& clip, bool loop, float offset) override {
        const ALuint buffer = BufferFor(clip);
        if (!buffer) return -1;
        const int index = FreeVoice();
        if (index < 0) return -1;
        Voice& v = voices_[static_cast<size_t>(index)];
        v.busy = true;
        v.clipId = clip.id();
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Positions are relative to the listener, which lets UpdateVoice express pan as a plain
        // direction.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(v.source, AL_SEC_OFFSET, offset);
        alSourcePlay(v.source);
        return index;
    }

    void UpdateVoice(int voice, float gain, float pitch, float pan) override {
        if (!Valid(voice)) return;
        const ALuint source = voices_[static_cast<size_t>(voice)].source;
        alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
        // OpenAL needs a pitch above zero, so a zero or negative one plays at a hundredth of
        // normal speed.
        alSourcef(source, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
        // A point on the unit circle in front of the listener: only the direction counts.
        const float x = Mathf::Clamp(pan, -1.0f, 1.0f);
        // The depth keeps the point at distance 1: a pan of 0.6 gives (0.6, 0, -0.8). The clamp
        // above keeps the root's argument from going negative.
        alSource3f(source, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
    }

    void StopVoice(int voice) override {
        if (!Valid(voice)) return;
        Voice& v = voices_[static_cast<size_t>(voice)];
        alSourceStop(v.source);
        // Detaching the buffer is what allows ForgetClip to delete it afterwards; the source
        // itself is kept for the next sound.
        alSourcei(v.source, AL_BUFFER, 0);
        v.busy = false;
        v.clipId = 0;
    }

    // Asks OpenAL for each source's state, because a busy voice may have played out already.
    // Playing a stopped source would start it from the beginning, while playing a paused one
    // resumes where it was.
    void SetPaused(bool paused) override {
        paused_ = paused;
        for (const Voice& v : voices_) {
            if (!v.busy) continue;
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(v.source);
            if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
        }
    }

    // Stops every voice on the clip before dropping its buffer. Starting the clip again later
    // converts its samples afresh.
    void ForgetClip(const AudioClip& clip) override {
        auto it = buffers_.find(clip.id());
        if (it == buffers_.end()) return;
        // A buffer still attached to a source cannot be deleted.
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i].clipId == clip.id()) StopVoice(static_cast<int>(i));
        alDeleteBuffers(1, &it->second);
        buffers_.erase(it);
    }

private:
    struct Voice {
        ALuint source = 0;
        bool busy = false;
        uint64_t clipId = 0;
    };

    bool Valid(int voice) const { return voice >= 0 && static_cast<size_t>(voice) < voices_.size(); }

    // Takes the first idle slot, and makes a new source when all are busy, up to the limit. A
    // failed creation adds no slot.
    int FreeVoice() {
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].busy) return static_cast<int>(i);
        if (voices_.size() >= kMaxVoices) return -1;
        Voice v;
        // Clears any earlier error, so the check below answers for this call alone.
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) return -1;
        voices_.push_back(v);
        return static_cast<int>(voices_.size() - 1);
    }

    // Converts the clip to 16-bit samples on first use and caches the result by clip id; 0 means
    // failure and is not cached. A sample of 0.5 becomes 16384, and anything beyond full scale is
    // clamped first so it cannot wrap round.
    ALuint BufferFor(const AudioClip& clip) {
        if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
        std::vector<int16_t> pcm(clip.samples().size());
        std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(), [](float s) {
            return static_cast<int16_t>(std::lround(Mathf::Clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip.frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_[clip.id()] = buffer;
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    bool paused_ = false;
    std::unordered_map<uint64_t, ALuint> buffers_;
};

#ifdef RAGBRAWL_HAVE_ALSA
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// A machine without a sound card would otherwise get a screenful of ALSA's lines for our one.
void QuietSoundDrivers() {
#ifdef RAGBRAWL_HAVE_ALSA
    snd_lib_error_set_handler(&IgnoreAlsaError);
#endif
}

}  // namespace

// A null name asks for the default device. The context must be current before the OpenAlDevice is
// built, since its constructor already makes an OpenAL call. On failure, whatever was opened is
// released, `error` is filled in and null is returned.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(const char* deviceName, std::string& error) {
    QuietSoundDrivers();
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = deviceName ? std::string("no sound device named \"") + deviceName + "\"" : "no sound device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device refused a context";
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace rb
