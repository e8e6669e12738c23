#pragma once
// Keys by the names players see and settings files keep: "A", "Space", "F12", "LeftArrow".
#include <string_view>

#include "engine/input/key_code.h"

namespace rb {

// The key's name; "None" for KeyCode::None.
std::string_view KeyName(KeyCode key);
// The key of that name, case-insensitive; KeyCode::None for a name no key has.
KeyCode KeyFromName(std::string_view name);

}  // namespace rb
