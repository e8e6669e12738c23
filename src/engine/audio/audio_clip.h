#pragma once
// A sound as mono PCM samples in [-1, 1]. Immutable once made, shared by the sources playing it;
// the sound device keeps its own copy while the clip lives. A clip may be given the way to make its
// samples instead: they are made when first asked for, so a sound that never plays costs nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rb {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    AudioClip(std::string name, int frequency, std::function<std::vector<float>()> make);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Samples per second.
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const;
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples().size()) / static_cast<float>(frequency_); }
    // Unique for the life of the process; the device keys its buffers by it.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    int frequency_;
    // Set until the samples are made.
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> samples_;
    uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace rb
