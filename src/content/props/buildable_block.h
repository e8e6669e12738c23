#pragma once
// A block the user drags into place while a sandbox level is set up (assets/world/terrain.json,
// "buildable"): tagged "BLOCK", with snap points on its sides where another block is joined.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;

Template BuildableBlockTemplate();
// Tags `root` "BLOCK" and gives it snap areas of `snapSize` at the local points and the joining helper.
void MakeBuildable(GameObject& root, const std::vector<Vec2>& snapPoints, float snapSize);

}  // namespace rb
