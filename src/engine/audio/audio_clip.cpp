/*
 * Gives each clip its id and, when the clip dies, has the device let go of it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"

namespace rb {

namespace {
uint64_t nextClipId = 1;
}

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 44100),
      samples_(std::move(samples)),
      id_(nextClipId++) {}

AudioClip::~AudioClip() {
    Audio::ForgetClip(*this);
}

}  // namespace rb
