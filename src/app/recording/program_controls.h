#pragma once
// Where a program (the player bot) works the controls: each command goes on the bus as the
// on-screen controls would raise it, presses the sandbox start button, places a TNT charge or drags
// a body with the pointer's hook, and a recording
// listening here keeps it.
#include <functional>

#include "game/replay/control_command.h"

namespace rb {

class ProgramControls {
public:
    using Listener = std::function<void(const ControlCommand&)>;

    static void Give(const ControlCommand& command);
    // Applies without telling the listener: a replay giving back what was recorded.
    static void Apply(const ControlCommand& command);
    // One listener at a time; an empty one stops listening.
    static void Listen(Listener listener);
};

}  // namespace rb
