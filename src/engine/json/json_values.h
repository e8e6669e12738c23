#pragma once
// Small readers shared by the content builders.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

// [x, y]
Vec2 JsonVec2(const nlohmann::json& pair);
// A list of layer names as a mask; unknown names are skipped.
uint32_t JsonLayerMask(const nlohmann::json& names);

}  // namespace rb
