#include "app/recording/program_controls.h"

#include "game/interface/level_ui.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
ProgramControls::Listener& CurrentListener() {
    static ProgramControls::Listener listener;
    return listener;
}
}  // namespace

void ProgramControls::Give(const ControlCommand& command) {
    if (CurrentListener()) CurrentListener()(command);
    Apply(command);
}

void ProgramControls::Apply(const ControlCommand& command) {
    switch (command.kind) {
        case ControlKind::Move:
            EventsHolder::leftJoystickMoved.Invoke(command.value);
            break;
        case ControlKind::StickUp:
            EventsHolder::onLeftJoystickUp.Invoke();
            break;
        case ControlKind::Jump:
            EventsHolder::jumpClicked.Invoke();
            break;
        case ControlKind::Punch:
            EventsHolder::onPunchClicked.Invoke();
            break;
        case ControlKind::Start:
            UI::StartSimulation();
            break;
        case ControlKind::Count:
            break;
    }
}

void ProgramControls::Listen(Listener listener) {
    CurrentListener() = std::move(listener);
}

}  // namespace rb
