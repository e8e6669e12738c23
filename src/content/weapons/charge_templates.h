#pragma once
// The blast charges (assets/world/charges.json): the TNT the user places, the punch blast, and the
// push tool under the right mouse button.
#include "engine/core/template.h"

namespace rb {

class GameObject;

Template TntTemplate();
// World units the placed TNT's blast reaches.
int TntBlastRadius();
Template PunchBlastTemplate();
void AddPushTool(GameObject& object);

}  // namespace rb
