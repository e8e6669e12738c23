#pragma once
// The main menu: coins and general cards, the mission list, the chest and the card offers. Every
// purchase, upgrade and chest opening is saved at once: a level reloads the saved profile when it
// starts, so a change kept only in memory would be lost on the way to the next mission.
#include <vector>

#include "engine/core/component.h"

namespace rb {

class Button;
class GameObject;
class ItemBuyCards;
class LayoutFix;
class PanelChallenge;
class PanelChestReward;
class PanelMissions;
class Store;
class UiText;

class Menu : public Component {
public:
    static constexpr int kCheatCoinsPerFrame = 50;

    PanelMissions* panelMissions = nullptr;
    Store* store = nullptr;
    PanelChestReward* panelChestReward = nullptr;
    PanelChallenge* panelChallenge = nullptr;
    Button* btnStore = nullptr;
    Button* btnChest = nullptr;
    std::vector<ItemBuyCards*> itemsBuyCards;
    UiText* allCoins = nullptr;
    UiText* allCards = nullptr;
    GameObject* panelBuyCards = nullptr;
    LayoutFix* goldaLayout = nullptr;
    // Why progress cannot be saved, in its frame; hidden while it can.
    UiText* txtSaveTrouble = nullptr;
    GameObject* saveTrouble = nullptr;

    void Start() override;
    void Update() override;
    void UpdateCoins();
    void BtnChest_Clicked();
    void BtnStore_Clicked();

private:
    void Profile_Changed();
};

}  // namespace rb
