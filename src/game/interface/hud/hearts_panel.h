#pragma once
// The row of hearts: the user's fighter's health against the profile's maximum, rebuilt on every
// change.
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace rb {

class HealthComponent;
class Player;
class Transform;

class HeartsPanel : public Component {
public:
    Transform* parent = nullptr;
    Template heartTemplate;  // a full heart image
    Sprite emptyHeart;
    Ref<Player> player;
    Ref<HealthComponent> hp;

    void Init();
    void MinePlayer_Spawned(Player* value);
    void HP_Changed(HealthComponent* health);
    void UpdateHearts();
    void Clear();
};

}  // namespace rb
