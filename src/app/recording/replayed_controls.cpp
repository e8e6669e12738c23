#include "app/recording/replayed_controls.h"

#include "app/recording/level_replayer.h"
#include "app/recording/program_controls.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace rb {

ReplayedControls* ReplayedControls::AddTo(Scene& scene, const LevelReplayer& replayer) {
    // Named as the bot's object, made at the same moment, so the scene is built alike.
    auto* controls = scene.CreateObject("Player Bot")->AddComponent<ReplayedControls>();
    controls->replayer_ = &replayer;
    return controls;
}

void ReplayedControls::Update() {
    const ControlCommand* commands = replayer_->commands();
    for (uint32_t i = 0; i < replayer_->commandCount(); ++i) ProgramControls::Apply(commands[i]);
}

}  // namespace rb
