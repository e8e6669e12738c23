/*
 * Compares sines, cosines, arctangents and arccosines of fixed inputs with stored results, bit for
 * bit. TrigTableMismatches rebuilds each input from its bits, runs it through every implementation
 * and hands the result to Expect, which adds a line only on a difference. The scenario does no
 * work of its own during frames: its Report runs the whole check and writes the counts.
 * TrigTableSize is computed apart from the checks, so the two must be changed together.
 */
#include "app/scenarios/trig_table.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/scenario.h"
#include "engine/core/trig.h"

namespace rb {

namespace {

struct Rotation {
    uint32_t angle, sine, cosine;
};
// y stands before x, as in the arguments of atan2; swapping them in a row would describe another
// angle.
struct Arc {
    uint32_t y, x, angle;
};
struct ArcCosine {
    uint32_t cosine, angle;
};

// Float bits. Most inputs are ones where glibc's and Emscripten's libraries, or the game's own
// functions and glibc's, part by an ulp; the rest are the edges (zeros, infinities' sums, pi).
constexpr std::array<Rotation, 17> kRotations = {{
    {0x00000000, 0x00000000, 0x3f800000},
    {0x80000000, 0x80000000, 0x3f800000},
    {0x3f800000, 0x3f576aa4, 0x3f0a5140},
    {0xbf800000, 0xbf576aa4, 0x3f0a5140},
    {0x3f000000, 0x3ef57744, 0x3f60a940},
    {0x40490fdb, 0xb3bbbd2e, 0xbf800000},
    {0x3fc90fdb, 0x3f800000, 0xb33bbd2e},
    {0x42c80000, 0xbf01a12e, 0x3f5cc0ee},
    {0xc640e6b6, 0x3f344b08, 0x3f35be20},
    {0x1e3ce508, 0x1e3ce508, 0x3f800000},
    {0x40b8d30c, 0xbef8cb57, 0x3f5fbe73},
    {0x40c23574, 0xbe59a0aa, 0x3f7a26d8},
    {0xbf826ec4, 0xbf5a019b, 0x3f0632d8},
    {0x40f72df8, 0x3f7dda39, 0x3e045c17},
    {0xbeebcb40, 0xbee38c00, 0x3f65541f},
    {0x407731a7, 0xbf28f578, 0xbf405332},
    {0xc09d8c19, 0x3f7a530d, 0x3e566d54},
}};
constexpr std::array<Arc, 8> kArcs = {{
    {0xbfb12a71, 0x407482f7, 0xbeb1f59d},
    {0x3f598609, 0x40b8d30c, 0x3e1592a9},
    {0xbe83968d, 0x3f8cdea5, 0xbe6aec2c},
    {0xc0e78198, 0x40e759e2, 0xbf4925d1},
    {0x00000000, 0x80000000, 0x40490fdb},
    {0x80000000, 0xbf800000, 0xc0490fdb},
    {0x3f800000, 0x00000000, 0x3fc90fdb},
    {0x7149f2ca, 0xf149f2ca, 0x4016cbe4},
}};
constexpr std::array<ArcCosine, 6> kArcCosines = {{
    {0xbf678198, 0x402cd65b},
    {0xbf018e2d, 0x40067dbf},
    {0x3ef6b419, 0x3f88b587},
    {0x3f800000, 0x00000000},
    {0xbf800000, 0x40490fdb},
    {0x00000000, 0x3fc90fdb},
}};

float Float(uint32_t bits) {
    float value;
    // Copying the bytes keeps the exact bit pattern and is defined behaviour, which reading an
    // integer through a float pointer is not.
    std::memcpy(&value, &bits, sizeof value);
    // Read through a volatile, so no compiler works the C library's calls out at build time.
    volatile float kept = value;
    return kept;
}

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Compares bits rather than floats, because == would take 0 and -0 for equal and a NaN for
// different from itself. The message gives input, result and wanted value as eight hex digits,
// ready to look up in the tables.
void Expect(std::vector<std::string>& out, const char* what, uint32_t input, float got, uint32_t want) {
    if (Bits(got) != want)
        out.push_back(fmt::format("{0}({1:08x}) = {2:08x}, not {3:08x}", what, input, Bits(got), want));
}

class TrigTableScenario : public Scenario {
public:
    // The table needs nothing from the scene, so the first frame already ends the run.
    bool AfterFrame(Scene&) override { return true; }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        const std::vector<std::string> mismatches = TrigTableMismatches();
        figures["checked"] = TrigTableSize();
        figures["mismatches"] = mismatches.size();
        // The key is left out when all agree, since front() on an empty vector is undefined.
        if (!mismatches.empty()) figures["first_mismatch"] = mismatches.front();
    }
};

}  // namespace

std::vector<std::string> TrigTableMismatches() {
    std::vector<std::string> out;
    // The world is never stepped and has no gravity: it exists only to own a body whose transform
    // can be set. The body goes with the world when the function returns, so it is not destroyed
    // by hand.
    b2World world({0, 0});
    b2BodyDef definition;
    b2Body* body = world.CreateBody(&definition);
    for (const Rotation& r : kRotations) {
        const float angle = Float(r.angle);
        Expect(out, "Trig::Sin", r.angle, Trig::Sin(angle), r.sine);
        Expect(out, "Trig::Cos", r.angle, Trig::Cos(angle), r.cosine);
        // The argument is a float, so std::sin picks the single-precision overload; a double here
        // would test another function.
        Expect(out, "sinf", r.angle, std::sin(angle), r.sine);
        Expect(out, "cosf", r.angle, std::cos(angle), r.cosine);
        // Inside Box2D's own library.
        body->SetTransform({0, 0}, angle);
        Expect(out, "b2Body sine", r.angle, body->GetTransform().q.s, r.sine);
        Expect(out, "b2Body cosine", r.angle, body->GetTransform().q.c, r.cosine);
    }
    for (const Arc& a : kArcs) {
        // The message names an arc by its y alone; x has to be read from the row.
        Expect(out, "Trig::Atan2", a.y, Trig::Atan2(Float(a.y), Float(a.x)), a.angle);
        Expect(out, "atan2f", a.y, std::atan2(Float(a.y), Float(a.x)), a.angle);
    }
    for (const ArcCosine& c : kArcCosines) {
        Expect(out, "Trig::Acos", c.cosine, Trig::Acos(Float(c.cosine)), c.angle);
        Expect(out, "acosf", c.cosine, std::acos(Float(c.cosine)), c.angle);
    }
    return out;
}

int TrigTableSize() {
    // Six checks for a rotation (sine and cosine, each three ways) and two for each arc and
    // arccosine: 6 x 17 + 2 x 8 + 2 x 6 = 130. Another Expect call in a loop above needs its
    // factor raised here.
    return static_cast<int>(6 * kRotations.size() + 2 * kArcs.size() + 2 * kArcCosines.size());
}

void RegisterTrigTableScenario() {
    ScenarioRegistry::Register(
        {"trig-table", "Empty", [](const Options&) { return std::make_unique<TrigTableScenario>(); }});
}

}  // namespace rb
