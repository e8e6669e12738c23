/*
 * Computes short sound effects from noise, oscillators, filters and envelopes, and offers them as
 * named clips. Each recipe function seeds its own noise from the variant, sets up its filters and
 * hands Render a function of time that yields one sample; Render collects the samples and masters
 * them. The cries go through Throat, the stone sounds through Scatter and Grain. Registration
 * stores only a closure per variant, so this work runs when a clip's samples are first asked for.
 * Because noise, oscillators and filters carry state, the order of calls within a sample shapes
 * the result.
 */
#include "engine/audio/synthesized_clips.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/math.h"

namespace rb {

using namespace synth;

namespace {

// The clip of `seconds`, mastered to `peak`.
template <typename SampleAt>
std::vector<float> Render(float seconds, float peak, SampleAt&& sampleAt) {
    std::vector<float> out(static_cast<size_t>(SampleCount(seconds)));
    // Samples must be made once each and in rising order: the callbacks advance oscillators,
    // filters and noise on every call, so skipping or repeating one would change all that follow.
    for (size_t i = 0; i < out.size(); ++i) out[i] = sampleAt(TimeOf(static_cast<int>(i)));
    Master(out, peak);
    return out;
}

// Three resonances that turn a buzz into a vowel.
struct Formants {
    // Centre frequencies in hertz, lowest first.
    float f1, f2, f3;
};

class VocalTract {
public:
    float Shape(float source, Formants f) {
        // The bands are retuned for every sample because the vowel moves during a cry. They run
        // side by side on the same source, and the upper two are mixed in more quietly.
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

// A crying throat: the glottis buzzes at a pitch that wavers with a slow sine and with low-passed
// noise; the tract shapes the buzz and its air into a vowel, clipped softly and rounded by a low pass.
class Throat {
public:
    Throat(uint64_t seed, float swayPhase, float jitterHz, float muffleHz) : noise(seed), sway_(swayPhase) {
        jitter_.Set(jitterHz, 0.7f);
        muffle_.Set(muffleHz, 0.7f);
    }
    // The buzz at `hz`, wavering by `swayDepth` at `swayHz` and by `jitterDepth` of the noise.
    float Buzz(float hz, float swayDepth, float swayHz, float jitterDepth) {
        // Takes one noise value per call, low-passed so that the pitch drifts instead of hissing.
        // The result is a factor around 1: a swayDepth of 0.07 alone moves the pitch 7% either
        // way.
        const float waver = 1 + swayDepth * sway_.Sine(swayHz) + jitterDepth * jitter_.LowPass(noise.White());
        return glottis_.Saw(hz * waver);
    }
    float Voice(float source, Formants vowel, float drive) {
        // The low pass comes after the tanh so that it also softens the harmonics which the
        // clipping adds. A higher drive clips harder.
        return muffle_.LowPass(std::tanh(drive * tract_.Shape(source, vowel)));
    }

    // The breath's noise, after the jitter's.
    Noise noise;

private:
    Oscillator glottis_, sway_;
    Filter jitter_, muffle_;
    VocalTract tract_;
};

// A short burst of filtered noise: one fragment of a breaking stone.
struct Grain {
    float start, decay, amplitude;
    Filter tone;

    float Sound(float t, float noise) {
        // The envelope shapes the noise before the filter, so the resonance can ring on briefly
        // after the burst itself has died.
        return tone.BandPass(noise * AttackDecay(t - start, 0.0006f, decay)) * amplitude;
    }
};

// Limits of one random draw in Scatter.
struct Span {
    float lo, hi;
};

std::vector<Grain> Scatter(Noise& noise, int count, Span start, Span decay, Span amplitude, Span tone,
                           float q) {
    std::vector<Grain> grains(static_cast<size_t>(count));
    for (Grain& g : grains) {
        // Four draws per grain, in this order. Changing the order or the count shifts the noise
        // sequence, and with it both the grains and the noise the caller draws afterwards.
        g.start = noise.Uniform(start.lo, start.hi);
        g.decay = noise.Uniform(decay.lo, decay.hi);
        g.amplitude = noise.Uniform(amplitude.lo, amplitude.hi);
        g.tone.Set(noise.Uniform(tone.lo, tone.hi), q);
    }
    return grains;
}

std::vector<float> Punch(int variant) {
    Noise noise(100 + static_cast<uint64_t>(variant));
    // Higher variants are lighter: weights 1, 0.88 and 0.76 start the thump at 150, about 170 and
    // about 197 Hz and shorten its decay from 60 to about 46 ms.
    const float weight = 1.0f - 0.12f * static_cast<float>(variant);
    Oscillator body;
    Filter slap, knock;
    slap.Set(2600, 0.7f);
    knock.Set(380 + 60.0f * static_cast<float>(variant), 1.4f);
    return Render(0.35f, 0.9f, [&](float t) {
        // One noise value feeds both skin and flesh, so the two layers differ only by filter and
        // envelope.
        const float n = noise.White();
        const float thump =
            body.Sine(Glide(t, 150 / weight, 46, 0.09f)) * AttackDecay(t, 0.002f, 0.06f * weight);
        const float skin = slap.LowPass(n) * AttackDecay(t, 0.0008f, 0.012f);
        const float flesh = knock.BandPass(n) * AttackDecay(t, 0.001f, 0.035f);
        return std::tanh(1.8f * (thump + 0.7f * skin + 0.9f * flesh));
    });
}

std::vector<float> Scream(int variant) {
    const float pitches[] = {540, 620, 470, 700};
    const Formants vowels[] = {{850, 1200, 2800}, {700, 1750, 2700}, {780, 1100, 2600}, {900, 1400, 3000}};
    const float lengths[] = {1.0f, 0.85f, 1.2f, 0.95f};
    // The remainder keeps any non-negative variant inside the four-entry tables.
    const float base = pitches[variant % 4];
    const Formants open = vowels[variant % 4];
    // The mouth closes by lowering the first two formants: variant 0 goes from 850 and 1200 Hz to
    // 595 and 1020.
    const Formants closing = {open.f1 * 0.7f, open.f2 * 0.85f, open.f3};
    const float duration = lengths[variant % 4];
    Throat throat(200 + static_cast<uint64_t>(variant), 0.25f * static_cast<float>(variant), 18, 6000);
    Filter breath;
    breath.Set(3000, 0.8f);
    return Render(duration, 0.8f, [&](float t) {
        const float x = t / duration;
        // Rises into the cry, then sags as the breath runs out.
        const float contour =
            x < 0.22f ? Mathf::Lerp(0.82f, 1.15f, x / 0.22f) : Mathf::Lerp(1.15f, 0.78f, (x - 0.22f) / 0.78f);
        // Both branches of the contour meet at 1.15, so the pitch doesn't jump. Variant 0 starts
        // near 443 Hz, peaks at 621 after 0.22 s and ends near 421.
        const float buzz = throat.Buzz(base * contour, 0.028f, 6.2f, 0.05f);
        const float air = breath.HighPass(throat.noise.White()) * 0.35f;
        const float release = Mathf::Clamp01((duration - t) / 0.18f);  // the breath gives out gently
        const float loudness = Window(t, 0, duration, 0.04f) * release * (1 - 0.35f * x);
        // Squaring x holds the open vowel longer: halfway through, only a quarter of the closing
        // has happened.
        return throat.Voice(buzz + air, Blend(open, closing, x * x), 2.2f) * loudness;
    });
}

std::vector<float> Explosion(int variant) {
    Noise noise(300 + static_cast<uint64_t>(variant));
    // Size stretches the length and most of the decays together: variants 0, 1 and 2 last 2.1,
    // 2.415 and 2.73 s.
    const float size = 1.0f + 0.15f * static_cast<float>(variant);
    Filter rumble, crack, roll, debris;
    crack.Set(1800, 0.7f);
    roll.Set(70, 0.9f);
    debris.Set(1400, 4.0f);
    Oscillator sub;
    const float duration = 2.1f * size;
    return Render(duration, 0.95f, [&](float t) {
        const float n = noise.White();
        // Retuned for every sample so that the blast darkens from a bright roar to a low rumble as
        // it fades.
        rumble.Set(Glide(t, 4200, 110, 1.1f * size), 0.75f);
        const float blast = rumble.LowPass(n) * AttackDecay(t, 0.004f, 0.42f * size);
        const float snap = crack.HighPass(n) * AttackDecay(t, 0.0005f, 0.028f);
        const float boom = sub.Sine(Glide(t, 95, 27, 0.55f)) * AttackDecay(t, 0.003f, 0.28f * size);
        // Draws its own noise value instead of reusing n, so the tail doesn't follow the blast
        // sample for sample.
        const float tail = roll.LowPass(noise.White()) * AttackDecay(t, 0.06f, 0.55f * size) * 4.0f;
        // Stones and splinters falling back, sparser as the blast dies.
        const bool spark = noise.Uniform(0, 1) < 0.003f * std::exp(-t / (0.35f * size));
        // A spark is a single-sample impulse of random sign and strength, and the filter rings on
        // through the zeros after it. At 44100 samples a second, a chance of 0.003 gives about 132
        // sparks a second at the start, falling by e every 0.35 s times size.
        const float crackle = debris.BandPass(spark ? noise.Uniform(-1, 1) : 0.0f);
        // The crackle is added outside the tanh, so a loud blast doesn't squash it.
        return std::tanh(1.6f * (blast + 0.5f * snap + 1.1f * boom + tail)) + 0.5f * crackle;
    });
}

std::vector<float> RockStrike(int variant) {
    Noise noise(400 + static_cast<uint64_t>(variant));
    // Variants 0, 1 and 2 break into 6, 8 and 10 fragments.
    auto grains =
        Scatter(noise, 6 + 2 * variant, {0.005f, 0.13f}, {0.012f, 0.04f}, {0.25f, 0.8f}, {650, 2700}, 2.5f);
    grains[0].start = 0;  // the block's own crack leads
    grains[0].amplitude = 1;
    Oscillator thud;
    return Render(0.45f, 0.85f, [&](float t) {
        float sum = thud.Sine(Glide(t, 120, 55, 0.1f)) * AttackDecay(t, 0.002f, 0.055f) * 0.8f;
        const float n = noise.White();
        // Grains are taken by reference because each one's filter must keep its state from sample
        // to sample.
        for (Grain& g : grains) sum += g.Sound(t, n) * 1.6f;
        return std::tanh(1.5f * sum);
    });
}

std::vector<float> RockHit(int variant) {
    Noise noise(500 + static_cast<uint64_t>(variant));
    const float pitch = variant == 0 ? 1850.0f : 2350.0f;
    Filter ring, overtone, grit;
    ring.Set(pitch, 14);
    overtone.Set(pitch * 1.47f, 11);
    grit.Set(3200, 0.7f);
    auto pebbles = Scatter(noise, 3, {0.05f, 0.2f}, {0.006f, 0.015f}, {0.04f, 0.1f}, {2500, 4500}, 3);
    return Render(0.3f, 0.8f, [&](float t) {
        const float n = noise.White();
        // A click of about 2 ms that sets the two narrow filters ringing. Their own envelopes then
        // cut the ring short, the overtone's sooner than the main pitch's.
        const float strike = n * AttackDecay(t, 0.0003f, 0.002f);
        float sum = ring.BandPass(strike) * 6.0f * AttackDecay(t, 0.0005f, 0.05f) +
                    overtone.BandPass(strike) * 3.0f * AttackDecay(t, 0.0005f, 0.03f) +
                    grit.HighPass(n) * AttackDecay(t, 0.0005f, 0.008f) * 0.2f;
        for (Grain& p : pebbles) sum += p.Sound(t, n) * 2.0f;
        return std::tanh(1.4f * sum);
    });
}

std::vector<float> Spawn(int variant) {
    Noise noise(600 + static_cast<uint64_t>(variant));
    const float top = variant == 0 ? 880.0f : 1046.5f;
    Filter whoosh;
    Oscillator root, fifth, tremolo, pop;
    return Render(0.7f, 0.75f, [&](float t) {
        whoosh.Set(Glide(t, 300, 3200, 0.5f), 2.2f);
        const float air = whoosh.BandPass(noise.White()) * Window(t, 0, 0.6f, 0.25f);
        const float shimmer = 0.75f + 0.25f * tremolo.Sine(13);
        // Variant 0 climbs two octaves, from 220 to 880 Hz, and arrives at 0.42 s, just as the pop
        // below begins.
        const float hz = Glide(t, 220, top, 0.42f);
        const float tone =
            (root.Sine(hz) + 0.45f * fifth.Sine(hz * 1.5f)) * Window(t, 0.04f, 0.68f, 0.16f) * shimmer;
        // The pop's oscillator isn't advanced before 0.42 s, so it starts from phase 0, and its
        // glide and envelope count time from there.
        const float burst =
            t < 0.42f ? 0
                      : pop.Sine(Glide(t - 0.42f, 1300, 600, 0.05f)) * AttackDecay(t - 0.42f, 0.002f, 0.04f);
        return 0.8f * air + 0.45f * tone + 0.6f * burst;
    });
}

std::vector<float> Zombie(int variant) {
    const float pitches[] = {88, 102, 76};
    const float lengths[] = {1.4f, 1.25f, 1.65f};
    // As in Scream, the remainder keeps the index inside the tables, here of three entries.
    const float base = pitches[variant % 3];
    const float duration = lengths[variant % 3];
    const Formants groan{430, 780, 2400}, roar{720, 1080, 2500};
    Throat throat(700 + static_cast<uint64_t>(variant), 0.3f * static_cast<float>(variant), 12, 3200);
    Filter rasp;
    rasp.Set(1400, 1.0f);
    return Render(duration, 0.8f, [&](float t) {
        const float x = t / duration;
        const float buzz = throat.Buzz(base, 0.07f, 0.8f, 0.12f);
        // The throat rattles: noise gated by the buzz itself.
        const float rattle = rasp.BandPass(throat.noise.White()) * std::max(buzz, 0.0f) * 0.9f;
        // Runs 0, 1, 0 over the clip, driving both the vowel and the loudness, so the groan is
        // loudest when the mouth is widest.
        const float opening = std::sin(Mathf::PI * x);  // "uhh" opening to "aarg" and closing again
        const float loudness = Window(t, 0, duration, 0.14f) * (0.55f + 0.45f * opening);
        return throat.Voice(buzz + rattle, Blend(groan, roar, opening), 2.5f) * loudness;
    });
}

// The variant is unused, but the parameter is needed to fit the function pointer in SoundRecipe.
std::vector<float> Knockout(int) {
    Noise noise(800);
    Oscillator wood, partial, whistle, detuned, trill;
    Filter click;
    click.Set(4000, 0.7f);
    return Render(0.9f, 0.8f, [&](float t) {
        const float hz = Glide(t, 540, 390, 0.08f);
        const float bonk =
            (wood.Sine(hz) + 0.35f * partial.Sine(hz * 2.76f)) * AttackDecay(t, 0.001f, 0.085f) +
            click.HighPass(noise.White()) * AttackDecay(t, 0.0003f, 0.004f) * 0.6f;
        // Seeing stars: a wavering whistle sliding down.
        const float s = t - 0.12f;
        // The clamp holds the glide at its start until 0.12 s, where the window lets the whistle
        // in. The slide reaches 480 Hz at 0.74 s and stays there while the sound fades.
        const float slide = Glide(std::max(s, 0.0f), 1450, 480, 0.62f) * (1 + 0.04f * trill.Sine(9));
        const float stars =
            (whistle.Sine(slide) + 0.5f * detuned.Sine(slide * 1.26f)) * Window(t, 0.12f, 0.9f, 0.07f);
        return bonk + 0.3f * stars;
    });
}

// A fist drawn back: a short rush of air rising, heard in the frame of the key.
std::vector<float> WindUp(int) {
    Noise noise(900);
    Filter air;
    return Render(0.2f, 0.55f, [&](float t) {
        air.Set(Glide(t, 450, 1900, 0.18f), 1.6f);
        // Fades of 0.07 s at both ends of 0.2 s leave about 0.06 s at full level.
        return air.BandPass(noise.White()) * Window(t, 0, 0.2f, 0.07f);
    });
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// variant counts must stay within what each function's tables and pitch choices provide.
const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        {"punch", 3, Punch},         {"scream", 4, Scream},
        {"explosion", 3, Explosion}, {"rock_strike", 3, RockStrike},
        {"rock_hit", 2, RockHit},    {"spawn", 2, Spawn},
        {"zombie", 3, Zombie},       {"knockout", 1, Knockout},
        {"wind_up", 1, WindUp},
    };
    return recipes;
}

void RegisterSynthesizedClips() {
    for (const SoundRecipe& recipe : SoundRecipes()) {
        for (int v = 0; v < recipe.variants; ++v) {
            std::string name = recipe.baseName;
            name += '_';
            name += std::to_string(v);
            // A clip already registered under this name is kept, which is also what makes a second
            // call harmless.
            if (AudioClips::Has(name)) continue;
            // The closure copies the function pointer and the variant, since it runs long after
            // this loop's variables are gone.
            AudioClips::Register(std::make_shared<AudioClip>(
                name, kSampleRate, std::function<std::vector<float>()>([synthesize = recipe.synthesize, v] {
                    return synthesize(v);
                })));
        }
    }
}

}  // namespace rb
