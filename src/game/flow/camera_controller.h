#pragma once
// Picks the level's virtual-camera targets from the bus: the main camera follows the user's
// fighter and swings onto a critical punch's victim for a while; the enemy camera stays on the
// first living hostile fighter; the camera button swaps which of the two is shown.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Player;
class Transform;
class VirtualCamera;

class CameraController : public Component {
public:
    // Game seconds the main camera stays on a critical punch's victim.
    static constexpr float kCritFollowSeconds = 3;
    // The enemy camera's two priorities; the main camera's lies between them.
    static constexpr int kEnemyShown = 11;
    static constexpr int kEnemyHidden = 9;

    VirtualCamera* cam = nullptr;
    VirtualCamera* enemyCam = nullptr;
    Transform* mainTarget = nullptr;

    void Plyer_Spawned(Player* target);
    void Crit_Punched(Player* player);
    void CountCharacters_Changed(Player* player);
    void SetEnemyCamTarget();
    void Cam_Clicked();

    void Awake() override;
    void Start() override;

private:
    // The main target's object, so a destroyed fighter reads as none.
    Ref<GameObject> mainTargetObject_;
    Transform* MainTarget() const;
};

}  // namespace rb
