#pragma once
// The player bot's stand-in in a replay: in the bot's place in the frame (its Update), it gives the
// commands the bot gave in the same frame of the recording, so the replay needs no bot of its own.
#include "engine/core/component.h"

namespace rb {

class LevelReplayer;
class Scene;

class ReplayedControls : public Component {
public:
    void Update() override;

    static ReplayedControls* AddTo(Scene& scene, const LevelReplayer& replayer);

private:
    const LevelReplayer* replayer_ = nullptr;
};

}  // namespace rb
