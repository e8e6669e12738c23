/*
 * Turns each control command into the call that carries it out. Commands such as moving, jumping
 * and aiming are raised as events on the static EventsHolder, while taking, TNT, the tutorial and
 * the hook look up their target at the moment of the call and do nothing when it is absent. Give
 * passes the command to the one listener and then applies it; Apply skips the listener.
 */
#include "app/recording/program_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/control/input_handler.h"
#include "game/control/weapon_controls.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/level_ui.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
// Built on first use, so it exists whoever asks first, and returned by reference so that Listen
// can replace it.
ProgramControls::Listener& CurrentListener() {
    static ProgramControls::Listener listener;
    return listener;
}
// The weapon the take button offers the user's fighter, if any.
void TakeOffered() {
    Player* user = GameManager::Instance ? GameManager::Instance->LocalPlayer() : nullptr;
    auto* controls = user ? user->GetComponent<WeaponControls>() : nullptr;
    if (!controls || !controls->takeWeapon) return;
    // Called through a copy, so the callable outlives its own call even if taking the weapon
    // clears or replaces the offer.
    auto take = controls->takeWeapon;
    take();
}

UI* LevelInterface() {
    Scene* level = SceneManager::Current();
    return level ? level->FindObjectOfType<UI>() : nullptr;
}
// The pointer's hand on the current level.
InputHandler* Hand() {
    Scene* level = SceneManager::Current();
    return level ? level->FindObjectOfType<InputHandler>() : nullptr;
}
}  // namespace

void ProgramControls::Give(const ControlCommand& command) {
    // The listener hears a command before its effects, so commands given in turn by those effects
    // reach it afterwards, in order. An empty std::function would throw when called, hence the
    // test.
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
        case ControlKind::Aim:
            EventsHolder::rightJoystickMoved.Invoke(command.value);
            break;
        case ControlKind::AimUp:
            EventsHolder::rightJoystickUp.Invoke();
            break;
        case ControlKind::Take:
            TakeOffered();
            break;
        case ControlKind::PlaceTnt:
            // As the TNT button and a tap there would.
            if (UI* ui = LevelInterface()) ui->PlaceTnt(command.value);
            break;
        case ControlKind::CloseTutorial:
            if (UI* ui = LevelInterface()) ui->BtnPonel_Clicked();
            break;
        case ControlKind::Drag:
            if (InputHandler* hand = Hand()) hand->DragTo(command.value);
            break;
        case ControlKind::Drop:
            if (InputHandler* hand = Hand()) hand->Drop();
            break;
        // Count is no command. With no default branch, a new kind without its own case would be
        // silently ignored.
        case ControlKind::Count:
            break;
    }
}

void ProgramControls::Listen(Listener listener) {
    // Not to be called from inside the listener: the assignment would destroy the function still
    // running.
    CurrentListener() = std::move(listener);
}

}  // namespace rb
