#pragma once
// The row of hearts: the user's fighter's health against the profile's maximum, rebuilt on every
// change. A maximum past kMostHearts shows that many hearts and the health as a number after them,
// so the row costs the same for any maximum.
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace rb {

class HealthComponent;
class Player;
class Transform;

class HeartsPanel : public Component {
public:
    static constexpr int kMostHearts = 10;

    Transform* parent = nullptr;
    Template heartTemplate;  // a full heart image
    Template countTemplate;  // a label carrying a UiText, for "health/maximum" past kMostHearts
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
