#pragma once
// Loose props of a level (assets/world/props.json): a wooden crate and a breakable bottle.
#include "engine/core/template.h"

namespace rb {

Template CrateTemplate();
Template BottleTemplate();

}  // namespace rb
