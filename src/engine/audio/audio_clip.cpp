/*
 * Holds ready samples or a function that makes them on the first samples() call, and tells Audio
 * when the clip dies.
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

AudioClip::AudioClip(std::string name, int frequency, std::function<std::vector<float>()> make)
    : AudioClip(std::move(name), frequency, std::vector<float>{}) {
    make_ = std::move(make);
}

const std::vector<float>& AudioClip::samples() const {
    if (make_) {
        const auto make = std::move(make_);
        // A moved-from std::function has no promised state, so it must be cleared or the samples
        // could be made again.
        make_ = nullptr;
        samples_ = make();
    }
    return samples_;
}

AudioClip::~AudioClip() {
    Audio::ForgetClip(*this);
}

}  // namespace rb
