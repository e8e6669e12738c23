/*
 * Draws every random value from one process-wide state of four 64-bit words. The other draws all
 * go through NextBits, so one extra call anywhere shifts the results after it.
 */
#include "engine/core/random.h"

namespace rb {
namespace {
// xoshiro256** seeded through splitmix64: fast, and identical on every standard library.
struct State {
    uint64_t s[4];
};

// Advances x itself, so the four calls in Seeded give four different words, even for seed 0;
// xoshiro would be stuck on an all-zero state.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(uint64_t seed) {
    State st;
    for (auto& word : st.s) word = SplitMix(seed);
    return st;
}

State& Generator() {
    static State state = Seeded(Random::kStartSeed);
    return state;
}

inline uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Generator() = Seeded(seed);
}

uint64_t Random::NextBits() {
    auto& s = Generator().s;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened first, because the span of two ints can exceed an int. Range(3, 7) has span 4, and
    // bits with remainder 2 give 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
    // The top 24 bits fit a float exactly; the largest, 16777215, divides to exactly 1.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

Vec2 Random::InsideUnitCircle() {
    // Points in the square but outside the circle are drawn again, so the number of draws varies.
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace rb
