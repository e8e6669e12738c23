#pragma once
// The panel of a lost level: how many waves were passed, what the profile that a defeat starts anew
// loses, the level's challenge code and a way back to the menu.
#include <string>

#include "engine/core/component.h"

namespace rb {

class Button;
class UiText;
class User;

class PanelDefeat : public Component {
public:
    Button* btnRestart = nullptr;
    UiText* txtWave = nullptr;
    // What is lost with the profile; optional.
    UiText* txtLost = nullptr;
    // The level's challenge code; hidden when it has none.
    UiText* txtCode = nullptr;

    void Init();
    // The line of what `lost` has that a new profile has not, in the player's language.
    static std::string LostLine(const User& lost);
    void BtnRestart_Clicked();
};

}  // namespace rb
