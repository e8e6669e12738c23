#pragma once
// Three perk cards drawn from the level's perks; choosing one applies it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "game/interface/perk_data.h"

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
    // The level's perks (the level manager's list).
    std::vector<PerkData> perks;

    void Init();
    void Perk_Clicked(const PerkData& data);
    void Info_Clicked(const PerkData& data);
    void Clear();
};

}  // namespace rb
