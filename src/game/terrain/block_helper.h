#pragma once
// Joining of buildable blocks while a sandbox level is set up: when the user drags a block, the
// other blocks show their snap points; a block dropped onto a snap point is fixed to the block that
// owns it with a breakable joint.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;
class GameObject;
class TriggerComponent;

class BlockHelper : public Component {
public:
    static constexpr float kJointBreakForce = 8000;

    // The snap points: every trigger among the children, hidden ones included.
    std::vector<TriggerComponent*> triggers;
    Ref<GameObject> keeped;
    Ref<GameObject> connectedBlock;

    void Item_Keeped(GameObject* item);
    void Item_Droped();
    void SetEnableColliders(bool value);

    void Awake() override;

private:
    GameObject* Root() const;
    Routine Join(TriggerComponent* snap, Ref<Collider2D> hit, Ref<GameObject> connected);
};

}  // namespace rb
