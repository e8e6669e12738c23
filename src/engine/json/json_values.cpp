/*
 * Converts JSON arrays into engine values: number pairs into vectors, layer names into a bit mask.
 */
#include "engine/json/json_values.h"

#include <string>

#include "engine/physics/layer_mask.h"

namespace rb {

Vec2 JsonVec2(const nlohmann::json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

uint32_t JsonLayerMask(const nlohmann::json& names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        const int layer = LayerMask::NameToLayer(name.get<std::string>());
        // Layer 3 adds 8; a negative index adds nothing.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace rb
