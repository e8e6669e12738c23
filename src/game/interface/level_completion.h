#pragma once
// The level's completion flow: a won level raises the wave and saves the profile 3 s later, unless
// the level was lost first.
#include "engine/core/component.h"

namespace rb {

class LevelCompletion : public Component {
public:
    static constexpr float kCompletionDelay = 3;

    bool isDefeat = false;

    void Start() override;

    void Mission_Complete();
    void Mission_Defeat();
};

}  // namespace rb
