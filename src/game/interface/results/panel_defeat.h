#pragma once
// The panel of a lost level: how many waves were passed, the level's challenge code and a way back
// to the menu.
#include "engine/core/component.h"

namespace rb {

class Button;
class UiText;

class PanelDefeat : public Component {
public:
    Button* btnRestart = nullptr;
    UiText* txtWave = nullptr;
    // The level's challenge code; hidden when it has none.
    UiText* txtCode = nullptr;

    void Init();
    void BtnRestart_Clicked();
};

}  // namespace rb
