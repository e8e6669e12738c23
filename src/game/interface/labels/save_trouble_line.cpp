/*
 * Maps the store's trouble to a translated sentence and lets that sentence decide whether the line
 * is visible. The trouble is read at the moment of the call, so the line changes only when
 * ShowSaveTrouble is called again, for instance after a save.
 */
#include "game/interface/labels/save_trouble_line.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

std::string SaveTroubleText(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::None:
            return "";
        case SaveTrouble::NoFolder:
            return Language::Text("Progress cannot be saved: there is no folder for it");
        case SaveTrouble::ReadOnly:
            return Language::Text("Progress cannot be saved: the disk is read-only");
        case SaveTrouble::DiskFull:
            return Language::Text("Progress cannot be saved: the disk is full");
        case SaveTrouble::InUse:
            return Language::Text("Progress cannot be saved: the game is already running in another window");
        case SaveTrouble::Unusable:
            return Language::Text("Progress cannot be saved: the save file cannot be used");
    }
    // Reached only by a value outside the listed cases, which is then treated as no trouble.
    return "";
}

void ShowSaveTrouble(UiText* label, GameObject* shown) {
    if (!label) return;
    label->text = SaveTroubleText(KeyValueStore::Shared().saveTrouble());
    (shown ? shown : label->gameObject())->SetActive(!label->text.empty());
}

}  // namespace rb
