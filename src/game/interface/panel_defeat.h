#pragma once
// The panel of a lost level: how many waves were passed, and a way back to the menu.
#include "engine/core/component.h"

namespace rb {

class Button;
class UiText;

class PanelDefeat : public Component {
public:
    Button* btnRestart = nullptr;
    UiText* txtWave = nullptr;

    void Init();
    void BtnRestart_Clicked();
};

}  // namespace rb
