/*
 * Holds two process-wide tables, the layer names and a 32 by 32 bit matrix of colliding layers,
 * each made on first use. Name lookups and masks read the first; the collision functions read and
 * write the second. Changes to the matrix raise its version, which PhysicsWorld compares at each
 * step to decide whether existing fixtures need refiltering.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace rb {
namespace {

// Layers below this keep their names; SetLayerName refuses them.
constexpr int kBuiltInLayers = 10;

// Being a local static, the table is ready even for a caller that runs during static
// initialization. Layers 10 to 31 start with empty names.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[3] = "Player";
        n[4] = "Water";
        n[5] = "UI";
        n[6] = "Idle Weapon";
        n[7] = "Terrain";
        n[8] = "Debris";
        n[9] = "Bullet";
        return n;
    }();
    return names;
}

// Bit b of collides[a] is set when layers a and b collide. Both halves are stored, so one row is a
// complete mask.
struct Matrix {
    std::array<uint32_t, LayerMask::kLayerCount> collides;
    uint64_t version = 0;
    Matrix() { collides.fill(LayerMask::kAllLayers); }
};

Matrix& TheMatrix() {
    static Matrix matrix;
    return matrix;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them. If two layers share a name, the lower one wins.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return ValidLayer(layer) ? Names()[static_cast<size_t>(layer)] : "";
}

// "Player" and "Water" are layers 3 and 4, giving 8 | 16 = 24.
uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < kBuiltInLayers || layer >= kLayerCount) {
        Log::Error("Layer {0} cannot be renamed (built-in or out of 0..31)", layer);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

void CollisionMatrix::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers {0} and {1} must lie in 0..31", layerA, layerB);
        return;
    }
    Matrix& m = TheMatrix();
    // Run once each way to keep the matrix symmetric: ignoring 3 and 9 clears bit 9 in row 3 and
    // bit 3 in row 9.
    auto set = [&](int a, int b) {
        uint32_t bit = 1u << b;
        m.collides[static_cast<size_t>(a)] =
            ignore ? (m.collides[static_cast<size_t>(a)] & ~bit) : (m.collides[static_cast<size_t>(a)] | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    ++m.version;
}

bool CollisionMatrix::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer counts as colliding, in line with the full mask CollisionMask gives for it.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (TheMatrix().collides[static_cast<size_t>(layerA)] >> layerB & 1u) == 0;
}

uint32_t CollisionMatrix::CollisionMask(int layer) {
    return ValidLayer(layer) ? TheMatrix().collides[static_cast<size_t>(layer)] : LayerMask::kAllLayers;
}

void CollisionMatrix::Reset() {
    TheMatrix().collides.fill(LayerMask::kAllLayers);
    // Raised rather than zeroed, so that a world holding an earlier version sees the change.
    ++TheMatrix().version;
}

uint64_t CollisionMatrix::version() {
    return TheMatrix().version;
}

}  // namespace rb
