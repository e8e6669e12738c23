#pragma once
// The game's own adverts from their data (assets/services/adverts.json).
#include <nlohmann/json.hpp>

#include "game/services/built_in_adverts.h"

namespace rb {

BuiltInAdvertsDef ReadBuiltInAdvertsDef(const nlohmann::json& document);
BuiltInAdvertsDef LoadBuiltInAdvertsDef();

}  // namespace rb
