#pragma once
// Objects the user spawned from the palette: blocks (tagged "BLOCK") or weapons.
#include "game/flow/task.h"

namespace rb {

class TaskSpawnItem : public Task {
public:
    enum class ItemType { Block = 0, Weapon = 1 };
    ItemType itemType = ItemType::Block;
    int countItem = 1;
    int currentSpawned = 0;
    void Init() override;
};

}  // namespace rb
