#pragma once
// A block the user drags into place while a sandbox level is set up (assets/world/terrain.json,
// "buildable"): tagged "BLOCK", with snap points on its sides where another block is joined.
#include "engine/core/template.h"

namespace rb {

Template BuildableBlockTemplate();

}  // namespace rb
