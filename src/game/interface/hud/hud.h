#pragma once
// A health bar over every fighter that spawns after Init, kept on the fighter's screen position
// with a lag, and gone with the fighter. The bar template's anchors sit at the HUD's bottom-left
// corner, pivot on its left.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace rb {

class HealthComponent;
class Player;
class ProgressBar;

class HUD : public Component {
public:
    // World units above the hip where a bar floats, just over the head.
    static constexpr float kBarLift = 2.1f;

    struct ProgressBarSet {
        Ref<Player> player;
        Ref<ProgressBar> bar;
        Ref<HealthComponent> health;
    };

    Template progressBarTemplate;
    std::vector<ProgressBarSet> playersBars;

    void Init();
    void AnyPlayer_Spawned(Player* player);
    void Health_Changed(HealthComponent* health);

    void Update() override;

private:
    // Destroys the bars of fighters that are gone and forgets them.
    void DropBarsOfGoneFighters();
};

}  // namespace rb
