#pragma once
// One perk card of the results panel, and the detail view it opens.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/level/perk_data.h"

namespace rb {

class Button;
class UiImage;
class UiText;

class PerkView : public Component {
public:
    Button* btnPerk = nullptr;
    Button* btnInfo = nullptr;
    UiText* title = nullptr;
    UiImage* icon = nullptr;
    UiImage* back = nullptr;
    Event<const PerkData&> onClicked;
    Event<const PerkData&> onInfoClicked;
    PerkData data;

    void Init(const PerkData& perk);
    void Perk_Clicked();
    void Info_Clicked();
};

class PerkInfo : public Component {
public:
    UiImage* back = nullptr;
    UiImage* icon = nullptr;
    UiText* title = nullptr;
    UiText* txtDescr = nullptr;

    void Init(const PerkData& perk);
};

}  // namespace rb
