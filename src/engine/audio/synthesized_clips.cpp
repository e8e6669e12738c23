#include "engine/audio/synthesized_clips.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/math.h"

namespace rb {

using namespace synth;

namespace {

template <typename SampleAt>
std::vector<float> Render(float seconds, SampleAt&& sampleAt) {
    std::vector<float> out(static_cast<size_t>(SampleCount(seconds)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = sampleAt(TimeOf(static_cast<int>(i)));
    return out;
}

// Three resonances that turn a buzz into a vowel.
struct Formants {
    float f1, f2, f3;
};

class VocalTract {
public:
    float Shape(float source, Formants f) {
        bands_[0].Set(f.f1, 7);
        bands_[1].Set(f.f2, 9);
        bands_[2].Set(f.f3, 12);
        return bands_[0].BandPass(source) + 0.55f * bands_[1].BandPass(source) +
               0.25f * bands_[2].BandPass(source);
    }

private:
    Filter bands_[3];
};

Formants Blend(Formants a, Formants b, float t) {
    return {Mathf::Lerp(a.f1, b.f1, t), Mathf::Lerp(a.f2, b.f2, t), Mathf::Lerp(a.f3, b.f3, t)};
}

// A short burst of filtered noise: one fragment of a breaking stone.
struct Grain {
    float start, decay, amplitude;
    Filter tone;

    float Sound(float t, float noise) {
        return tone.BandPass(noise * AttackDecay(t - start, 0.0006f, decay)) * amplitude;
    }
};

struct Span {
    float lo, hi;
};

std::vector<Grain> Scatter(Noise& noise, int count, Span start, Span decay, Span amplitude, Span tone,
                           float q) {
    std::vector<Grain> grains(static_cast<size_t>(count));
    for (Grain& g : grains) {
        g.start = noise.Uniform(start.lo, start.hi);
        g.decay = noise.Uniform(decay.lo, decay.hi);
        g.amplitude = noise.Uniform(amplitude.lo, amplitude.hi);
        g.tone.Set(noise.Uniform(tone.lo, tone.hi), q);
    }
    return grains;
}

std::vector<float> Punch(int variant) {
    Noise noise(100 + static_cast<uint64_t>(variant));
    const float weight = 1.0f - 0.12f * static_cast<float>(variant);
    Oscillator body;
    Filter slap, knock;
    slap.Set(2600, 0.7f);
    knock.Set(380 + 60.0f * static_cast<float>(variant), 1.4f);
    auto out = Render(0.35f, [&](float t) {
        const float n = noise.White();
        const float thump =
            body.Sine(Glide(t, 150 / weight, 46, 0.09f)) * AttackDecay(t, 0.002f, 0.06f * weight);
        const float skin = slap.LowPass(n) * AttackDecay(t, 0.0008f, 0.012f);
        const float flesh = knock.BandPass(n) * AttackDecay(t, 0.001f, 0.035f);
        return std::tanh(1.8f * (thump + 0.7f * skin + 0.9f * flesh));
    });
    Master(out, 0.9f);
    return out;
}

std::vector<float> Scream(int variant) {
    const float pitches[] = {540, 620, 470, 700};
    const Formants vowels[] = {{850, 1200, 2800}, {700, 1750, 2700}, {780, 1100, 2600}, {900, 1400, 3000}};
    const float lengths[] = {1.0f, 0.85f, 1.2f, 0.95f};
    const float base = pitches[variant % 4];
    const Formants open = vowels[variant % 4];
    const Formants closing = {open.f1 * 0.7f, open.f2 * 0.85f, open.f3};
    const float duration = lengths[variant % 4];
    Noise noise(200 + static_cast<uint64_t>(variant));
    Oscillator glottis, vibrato(0.25f * static_cast<float>(variant));
    Filter jitter, breath, soften;
    jitter.Set(18, 0.7f);
    breath.Set(3000, 0.8f);
    soften.Set(6000, 0.7f);
    VocalTract tract;
    auto out = Render(duration, [&](float t) {
        const float x = t / duration;
        // Rises into the cry, then sags as the breath runs out.
        const float contour =
            x < 0.22f ? Mathf::Lerp(0.82f, 1.15f, x / 0.22f) : Mathf::Lerp(1.15f, 0.78f, (x - 0.22f) / 0.78f);
        const float shake = 1 + 0.028f * vibrato.Sine(6.2f) + 0.05f * jitter.LowPass(noise.White());
        const float buzz = glottis.Saw(base * contour * shake);
        const float air = breath.HighPass(noise.White()) * 0.35f;
        const float voice = tract.Shape(buzz + air, Blend(open, closing, x * x));
        const float release = Mathf::Clamp01((duration - t) / 0.18f);  // the breath gives out gently
        const float loudness = Window(t, 0, duration, 0.04f) * release * (1 - 0.35f * x);
        return soften.LowPass(std::tanh(2.2f * voice)) * loudness;
    });
    Master(out, 0.8f);
    return out;
}

std::vector<float> Explosion(int variant) {
    Noise noise(300 + static_cast<uint64_t>(variant));
    const float size = 1.0f + 0.15f * static_cast<float>(variant);
    Filter rumble, crack, roll, debris;
    crack.Set(1800, 0.7f);
    roll.Set(70, 0.9f);
    debris.Set(1400, 4.0f);
    Oscillator sub;
    const float duration = 2.1f * size;
    auto out = Render(duration, [&](float t) {
        const float n = noise.White();
        rumble.Set(Glide(t, 4200, 110, 1.1f * size), 0.75f);
        const float blast = rumble.LowPass(n) * AttackDecay(t, 0.004f, 0.42f * size);
        const float snap = crack.HighPass(n) * AttackDecay(t, 0.0005f, 0.028f);
        const float boom = sub.Sine(Glide(t, 95, 27, 0.55f)) * AttackDecay(t, 0.003f, 0.28f * size);
        const float tail = roll.LowPass(noise.White()) * AttackDecay(t, 0.06f, 0.55f * size) * 4.0f;
        // Stones and splinters falling back, sparser as the blast dies.
        const bool spark = noise.Uniform(0, 1) < 0.003f * std::exp(-t / (0.35f * size));
        const float crackle = debris.BandPass(spark ? noise.Uniform(-1, 1) : 0.0f);
        return std::tanh(1.6f * (blast + 0.5f * snap + 1.1f * boom + tail)) + 0.5f * crackle;
    });
    Master(out, 0.95f);
    return out;
}

std::vector<float> RockStrike(int variant) {
    Noise noise(400 + static_cast<uint64_t>(variant));
    auto grains =
        Scatter(noise, 6 + 2 * variant, {0.005f, 0.13f}, {0.012f, 0.04f}, {0.25f, 0.8f}, {650, 2700}, 2.5f);
    grains[0].start = 0;  // the block's own crack leads
    grains[0].amplitude = 1;
    Oscillator thud;
    auto out = Render(0.45f, [&](float t) {
        float sum = thud.Sine(Glide(t, 120, 55, 0.1f)) * AttackDecay(t, 0.002f, 0.055f) * 0.8f;
        const float n = noise.White();
        for (Grain& g : grains) sum += g.Sound(t, n) * 1.6f;
        return std::tanh(1.5f * sum);
    });
    Master(out, 0.85f);
    return out;
}

std::vector<float> RockHit(int variant) {
    Noise noise(500 + static_cast<uint64_t>(variant));
    const float pitch = variant == 0 ? 1850.0f : 2350.0f;
    Filter ring, overtone, grit;
    ring.Set(pitch, 14);
    overtone.Set(pitch * 1.47f, 11);
    grit.Set(3200, 0.7f);
    auto pebbles = Scatter(noise, 3, {0.05f, 0.2f}, {0.006f, 0.015f}, {0.04f, 0.1f}, {2500, 4500}, 3);
    auto out = Render(0.3f, [&](float t) {
        const float n = noise.White();
        const float strike = n * AttackDecay(t, 0.0003f, 0.002f);
        float sum = ring.BandPass(strike) * 6.0f * AttackDecay(t, 0.0005f, 0.05f) +
                    overtone.BandPass(strike) * 3.0f * AttackDecay(t, 0.0005f, 0.03f) +
                    grit.HighPass(n) * AttackDecay(t, 0.0005f, 0.008f) * 0.2f;
        for (Grain& p : pebbles) sum += p.Sound(t, n) * 2.0f;
        return std::tanh(1.4f * sum);
    });
    Master(out, 0.8f);
    return out;
}

std::vector<float> Spawn(int variant) {
    Noise noise(600 + static_cast<uint64_t>(variant));
    const float top = variant == 0 ? 880.0f : 1046.5f;
    Filter whoosh;
    Oscillator root, fifth, tremolo, pop;
    auto out = Render(0.7f, [&](float t) {
        whoosh.Set(Glide(t, 300, 3200, 0.5f), 2.2f);
        const float air = whoosh.BandPass(noise.White()) * Window(t, 0, 0.6f, 0.25f);
        const float shimmer = 0.75f + 0.25f * tremolo.Sine(13);
        const float hz = Glide(t, 220, top, 0.42f);
        const float tone =
            (root.Sine(hz) + 0.45f * fifth.Sine(hz * 1.5f)) * Window(t, 0.04f, 0.68f, 0.16f) * shimmer;
        const float burst =
            t < 0.42f ? 0
                      : pop.Sine(Glide(t - 0.42f, 1300, 600, 0.05f)) * AttackDecay(t - 0.42f, 0.002f, 0.04f);
        return 0.8f * air + 0.45f * tone + 0.6f * burst;
    });
    Master(out, 0.75f);
    return out;
}

std::vector<float> Zombie(int variant) {
    const float pitches[] = {88, 102, 76};
    const float lengths[] = {1.4f, 1.25f, 1.65f};
    const float base = pitches[variant % 3];
    const float duration = lengths[variant % 3];
    const Formants groan{430, 780, 2400}, roar{720, 1080, 2500};
    Noise noise(700 + static_cast<uint64_t>(variant));
    Oscillator glottis, sway(0.3f * static_cast<float>(variant));
    Filter wobble, rasp, muffle;
    wobble.Set(12, 0.7f);
    rasp.Set(1400, 1.0f);
    muffle.Set(3200, 0.7f);
    VocalTract tract;
    auto out = Render(duration, [&](float t) {
        const float x = t / duration;
        const float hz = base * (1 + 0.07f * sway.Sine(0.8f) + 0.12f * wobble.LowPass(noise.White()));
        const float buzz = glottis.Saw(hz);
        // The throat rattles: noise gated by the buzz itself.
        const float throat = rasp.BandPass(noise.White()) * std::max(buzz, 0.0f) * 0.9f;
        const float opening = std::sin(Mathf::PI * x);  // "uhh" opening to "aarg" and closing again
        const float voice = tract.Shape(buzz + throat, Blend(groan, roar, opening));
        const float loudness = Window(t, 0, duration, 0.14f) * (0.55f + 0.45f * opening);
        return muffle.LowPass(std::tanh(2.5f * voice)) * loudness;
    });
    Master(out, 0.8f);
    return out;
}

std::vector<float> Knockout(int) {
    Noise noise(800);
    Oscillator wood, partial, whistle, detuned, trill;
    Filter click;
    click.Set(4000, 0.7f);
    auto out = Render(0.9f, [&](float t) {
        const float hz = Glide(t, 540, 390, 0.08f);
        const float bonk =
            (wood.Sine(hz) + 0.35f * partial.Sine(hz * 2.76f)) * AttackDecay(t, 0.001f, 0.085f) +
            click.HighPass(noise.White()) * AttackDecay(t, 0.0003f, 0.004f) * 0.6f;
        // Seeing stars: a wavering whistle sliding down.
        const float s = t - 0.12f;
        const float slide = Glide(std::max(s, 0.0f), 1450, 480, 0.62f) * (1 + 0.04f * trill.Sine(9));
        const float stars =
            (whistle.Sine(slide) + 0.5f * detuned.Sine(slide * 1.26f)) * Window(t, 0.12f, 0.9f, 0.07f);
        return bonk + 0.3f * stars;
    });
    Master(out, 0.8f);
    return out;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        {"punch", 3, Punch},         {"scream", 4, Scream},
        {"explosion", 3, Explosion}, {"rock_strike", 3, RockStrike},
        {"rock_hit", 2, RockHit},    {"spawn", 2, Spawn},
        {"zombie", 3, Zombie},       {"knockout", 1, Knockout},
    };
    return recipes;
}

void RegisterSynthesizedClips() {
    for (const SoundRecipe& recipe : SoundRecipes()) {
        for (int v = 0; v < recipe.variants; ++v) {
            std::string name = recipe.baseName;
            name += '_';
            name += std::to_string(v);
            if (AudioClips::Has(name)) continue;
            AudioClips::Register(std::make_shared<AudioClip>(name, kSampleRate, recipe.synthesize(v)));
        }
    }
}

}  // namespace rb
