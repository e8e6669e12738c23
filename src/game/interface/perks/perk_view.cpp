#include "game/interface/perks/perk_view.h"

#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

void PerkView::Init(const PerkData& perk) {
    btnPerk->onClick.AddListener(this, [this] { Perk_Clicked(); });
    if (btnInfo) btnInfo->onClick.AddListener(this, [this] { Info_Clicked(); });
    data = perk;
    title->text = Language::Text(data.title);
    back->color = data.backColor;
    if (icon) icon->sprite = Graphics::GetSprite(data.icon);
}

void PerkView::Perk_Clicked() {
    if (onClicked.HasListeners()) onClicked.Invoke(data);
}

void PerkView::Info_Clicked() {
    if (onInfoClicked.HasListeners()) onInfoClicked.Invoke(data);
}

void PerkInfo::Init(const PerkData& perk) {
    back->color = perk.backColor;
    if (icon) icon->sprite = Graphics::GetSprite(perk.icon);
    title->text = Language::Text(perk.title);
    txtDescr->text = Language::Text(perk.description);
}

}  // namespace rb
