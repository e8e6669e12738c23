#pragma once
// The 32 physics layers: names, masks, and which layers collide (the collision matrix).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rb {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kPlayer = 3;
    static constexpr int kUI = 5;
    static constexpr int kIdleWeapon = 6;
    static constexpr int kTerrain = 7;
    static constexpr int kDebris = 8;
    static constexpr int kBullet = 9;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // What queries see when given no mask: everything but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}    // NOLINT: a mask reads as its bits
    constexpr operator uint32_t() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value >> layer & 1u) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names of unknown layers are skipped.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer for content that needs one more; false for a built-in or invalid layer.
    static bool SetLayerName(int layer, std::string_view name);

    uint32_t value = 0;
};

// Which layer pairs may touch; every pair does until told otherwise. Applies to triggers too.
class CollisionMatrix {
public:
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bit b of the result is set when `layer` collides with layer b.
    static uint32_t CollisionMask(int layer);
    static void Reset();
    // Moves on every change so worlds know to refilter existing contacts.
    static uint64_t version();
};

}  // namespace rb
