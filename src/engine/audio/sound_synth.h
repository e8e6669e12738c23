#pragma once
// Building blocks for synthesising sounds sample by sample: noise, oscillators with sweeps,
// envelopes and filters. Every generator carries its own state and seed, so a sound comes out the
// same on every run without touching the game's random sequence.
#include <cstdint>
#include <vector>

namespace rb::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleTime = 1.0f / kSampleRate;

int SampleCount(float seconds);
inline float TimeOf(int sample) {
    return static_cast<float>(sample) * kSampleTime;
}

class Noise {
public:
    explicit Noise(uint64_t seed);
    float White();  // uniform in [-1, 1]
    float Uniform(float lo, float hi);

private:
    uint64_t state_;
};

// An oscillator driven by a frequency that may change every sample.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}
    float Sine(float hz);
    // Band-limited saw: bright like a voice's buzz, without aliasing whistles.
    float Saw(float hz);

private:
    float Advance(float hz);
    float phase_;  // 0 .. 1
};

// Filters on Zavalishin's topology-preserving state-variable form: stable while the cutoff sweeps.
class Filter {
public:
    void Set(float cutoffHz, float resonanceQ);
    float LowPass(float x);
    float BandPass(float x);  // unity gain at the centre
    float HighPass(float x);

private:
    void Tick(float x);
    float cutoff_ = -1, q_ = -1;
    float g_ = 0, k_ = 1.414f, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
    float low_ = 0, band_ = 0, high_ = 0;
};

// 1 after a linear rise of `attack` seconds, then falling by e every `decay` seconds.
float AttackDecay(float t, float attack, float decay);
// A smooth 0 -> 1 -> 0 window over [start, end] with `fade` seconds at each side.
float Window(float t, float start, float end, float fade);
// Exponential glide from `from` to `to` over `duration` seconds, holding `to` after it.
float Glide(float t, float from, float to, float duration);

// Finishes a sound: removes any offset, fades its edges against clicks, rounds off peaks softly
// and scales the loudest sample to `peak`. Non-finite samples become silence.
void Master(std::vector<float>& samples, float peak);

}  // namespace rb::synth
