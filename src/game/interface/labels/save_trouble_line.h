#pragma once
// The line that tells the player, on the menu and the results panel, that progress cannot be saved
// and why. The texts' Russian is in the translation table.
#include <string>

#include "engine/platform/key_value_store.h"

namespace rb {

class GameObject;
class UiText;

// Empty for SaveTrouble::None.
std::string SaveTroubleText(SaveTrouble trouble);
// Writes the shared store's trouble on `label` and shows `shown` (the label's frame, or the label's
// own object when null) only while there is one.
void ShowSaveTrouble(UiText* label, GameObject* shown = nullptr);

}  // namespace rb
