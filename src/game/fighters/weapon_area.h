#pragma once
// A zone with a highlight under a friendly AI fighter: a weapon the user drags and drops onto it is
// handed to that fighter, at most one per drag and only within half a second of the drop. Its trigger
// is on only from a drag of a weapon to the end of that window, so blades and areas never meet it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;
class GameObject;
class NoobAIBehaviour;
class Player;
class SpriteRenderer;
class Weapon;

class WeaponArea : public Component {
public:
    static constexpr float kTakeWindow = 0.5f;

    SpriteRenderer* renderer = nullptr;
    Player* player = nullptr;
    NoobAIBehaviour* aIBehaviour = nullptr;
    Ref<Weapon> keepedWeapon;
    bool takeAvailable = false;

    void Item_Keeped(GameObject* item);

    void Awake() override;
    void Start() override;
    void OnTriggerStay2D(Collider2D& other) override;

private:
    void IgnoreHeldWeapons(bool ignore);
    void SetZoneOn(bool on);

    Collider2D* zone_ = nullptr;
};

}  // namespace rb
