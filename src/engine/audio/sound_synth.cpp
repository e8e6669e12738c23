/*
 * Supplies the per-sample steps from which sounds are built, and the finishing pass over a whole
 * clip. Oscillators, noise and filters advance their state by one sample per call, so a caller
 * steps each of them once per sample, in time order. The envelopes are pure functions of time.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace rb::synth {

int SampleCount(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate)));
}

// Scatters neighbouring seeds far apart. A zero state would stay zero through every shift and xor,
// hence the replacement.
Noise::Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
}

float Noise::White() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, shifted to
    // start at -1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float Noise::Uniform(float lo, float hi) {
    return lo + (hi - lo) * (White() * 0.5f + 0.5f);
}

float Oscillator::Advance(float hz) {
    const float before = phase_;
    phase_ += hz * kSampleTime;
    // Subtracting the floor wraps negative steps into range as well.
    phase_ -= std::floor(phase_);
    return before;
}

float Oscillator::Sine(float hz) {
    return std::sin(2 * Mathf::PI * Advance(hz));
}

float Oscillator::Saw(float hz) {
    // The phase step per sample; capping it at half a cycle keeps the two rounded zones from
    // overlapping.
    const float dt = std::min(std::abs(hz) * kSampleTime, 0.5f);
    const float t = Advance(hz);
    float value = 2 * t - 1;
    // PolyBLEP: rounds the jump over one sample each side of the wrap.
    if (dt > 0) {
        if (t < dt) {
            const float x = t / dt;
            value -= x + x - x * x - 1;
        } else if (t > 1 - dt) {
            const float x = (t - 1) / dt;
            value -= x * x + x + x + 1;
        }
    }
    return value;
}

void Filter::Set(float cutoffHz, float resonanceQ) {
    // Sweeps call this every sample; a change below a fifth of a percent is inaudible and costly.
    if (resonanceQ == q_ && std::abs(cutoffHz - cutoff_) <= cutoff_ * 0.002f) return;
    cutoff_ = cutoffHz;
    q_ = resonanceQ;
    // The tangent grows without bound towards half the sample rate, so the cutoff stops short of
    // it.
    const float nyquistSafe = std::clamp(cutoffHz, 10.0f, kSampleRate * 0.45f);
    g_ = std::tan(Mathf::PI * nyquistSafe * kSampleTime);
    k_ = 1.0f / std::max(resonanceQ, 0.05f);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// Advances the filter's memory, so asking one filter for two outputs of the same sample would step
// it twice.
void Filter::Tick(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    high_ = x - k_ * v1 - v2;
}

float Filter::LowPass(float x) {
    Tick(x);
    return low_;
}

float Filter::BandPass(float x) {
    Tick(x);
    return band_ * k_;
}

float Filter::HighPass(float x) {
    Tick(x);
    return high_;
}

float AttackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // With a decay of 0.06, the level is 0.37 at 0.06 seconds after the attack.
    return std::exp(-(t - attack) / decay);
}

float Window(float t, float start, float end, float fade) {
    if (t <= start || t >= end) return 0;
    const float edge = std::min({t - start, end - t, fade}) / fade;
    return 0.5f - 0.5f * std::cos(Mathf::PI * Mathf::Clamp01(edge));
}

float Glide(float t, float from, float to, float duration) {
    const float x = duration > 0 ? Mathf::Clamp01(t / duration) : 1.0f;
    // Moves by equal ratios: 220 to 880 passes 440 halfway. Both ends must be nonzero and of the
    // same sign.
    return from * std::pow(to / from, x);
}

// Bad samples are cleared first because the DC blocker feeds its output back, and one NaN would
// spread to the rest of the clip.
void Master(std::vector<float>& samples, float peak) {
    if (samples.empty()) return;
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0;
    // DC blocker: a one-pole high-pass near 20 Hz.
    float previousIn = 0, previousOut = 0;
    const float r = 1 - 2 * Mathf::PI * 20.0f * kSampleTime;
    for (float& s : samples) {
        const float out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
    const int fadeIn = std::min<int>(SampleCount(0.002f), static_cast<int>(samples.size()) / 2);
    const int fadeOut = std::min<int>(SampleCount(0.015f), static_cast<int>(samples.size()) / 2);
    for (int i = 0; i < fadeIn; ++i) samples[static_cast<size_t>(i)] *= static_cast<float>(i) / fadeIn;
    for (int i = 0; i < fadeOut; ++i)
        samples[samples.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / fadeOut;

    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent clip has no peak to divide by.
    if (loudest <= 0) return;
    // Soft knee: peaks far above the body of the sound are rounded instead of setting the level.
    const float drive = 1.5f;
    // The loudest sample becomes tanh(1.5) = 0.91 and one half as loud 0.64, so after scaling it
    // sits at 0.70 of the peak.
    for (float& s : samples) s = std::tanh(drive * s / loudest);
    loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

}  // namespace rb::synth
