#pragma once
// Three perk cards drawn from the level manager's perks; choosing one applies it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "game/level/perk_data.h"

namespace rb {

class PerkInfo;
class Transform;

class PanelPerks : public Component {
public:
    // Builds one PerkView card.
    Template perkViewTemplate;
    Transform* perksParent = nullptr;
    PerkInfo* perkInfo = nullptr;
    Event<const PerkData&> onPerkClicked;

    void Init();
    void Perk_Clicked(const PerkData& data);
    void Info_Clicked(const PerkData& data);
    void Clear();
};

}  // namespace rb
