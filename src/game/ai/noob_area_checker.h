#pragma once
// Watches four trigger areas around a fighter. While it walks, a loose body that has stayed in the
// low area on the walking side for long enough makes the fighter bend down, grab it and throw it.
#include "engine/core/component.h"
#include "game/fighters/blade_triggers.h"

namespace rb {

class Collider2D;
class Player;
class TriggerComponent;
class Weapon;

class NoobAreaChecker : public Component, public BladeTriggers {
public:
    // Seconds a body must stay in the low area before the fighter grabs it.
    static constexpr float kObstacleDuration = 1.8f;

    Player* player = nullptr;
    TriggerComponent* leftLow = nullptr;
    TriggerComponent* leftTop = nullptr;
    TriggerComponent* rightLow = nullptr;
    TriggerComponent* rightTop = nullptr;

    void IgnoreTriggers(Collider2D* collider) override;
    void Weapon_Picked(Player* picker, Weapon* weapon);
    void LowCheck(TriggerComponent* triggerComponent, bool condition);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace rb
