/*
 * Reduces keyboard, gamepad buttons and stick to one MenuCommand, then lets a list of items act on
 * it. Read yields a command at most once per frame across all MenuKeys objects, since the frame of
 * the last one is shared. MenuFocus consumes Up, Down and Accept and hands the rest back to its
 * caller, while FollowPointer lets the mouse move the same focus.
 */
#include "game/interface/menu/menu_keys.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/input/key_bindings.h"

namespace rb {

namespace {
// How far the stick must lean to count as a press of that direction.
constexpr float kStickPress = 0.6f;

// Starts at -1 so that no real frame counts as taken before the first command.
int64_t& TakenFrame() {
    static int64_t frame = -1;
    return frame;
}

bool Any(KeyCode key, GamepadButton button) {
    return Input::GetKeyDown(key) || Input::GetGamepadButtonDown(button);
}

// The dot product gives the lean along a unit direction: a stick at (0.5, 0.7) reaches 0.7 upwards
// and counts, but only 0.5 to the right and does not.
bool Leans(Vec2 stick, Vec2 direction) {
    return stick.x * direction.x + stick.y * direction.y >= kStickPress;
}
}  // namespace

void MenuKeys::TakeFrame() {
    TakenFrame() = Time::frameCount;
}

MenuCommand MenuKeys::StickCommand() {
    const Vec2 stick = Input::leftStick();
    const Vec2 last = lastStick_;
    lastStick_ = stick;
    // A lean counts once, when it begins; holding it does not scroll through the whole menu.
    const Vec2 directions[] = {Vec2::up(), Vec2::down(), Vec2::left(), Vec2::right()};
    const MenuCommand commands[] = {MenuCommand::Up, MenuCommand::Down, MenuCommand::Left,
                                    MenuCommand::Right};
    // If two leans begin in the same frame, the earlier direction in the list wins: a jump from
    // rest to (0.7, 0.7) gives Up, and Right is not reported afterwards.
    for (int i = 0; i < 4; ++i)
        if (Leans(stick, directions[i]) && !Leans(last, directions[i])) return commands[i];
    return MenuCommand::None;
}

MenuCommand MenuKeys::Read() {
    // The stick is read even in a taken frame to keep lastStick_ current; otherwise a lean begun
    // in that frame would count as new in the next.
    const MenuCommand stick = StickCommand();
    if (TakenFrame() == Time::frameCount) return MenuCommand::None;
    MenuCommand command = stick;
    // Later checks override earlier ones: buttons beat the stick, Accept beats a direction, and
    // Back beats everything.
    if (Any(KeyCode::UpArrow, GamepadButton::DpadUp)) command = MenuCommand::Up;
    if (Any(KeyCode::DownArrow, GamepadButton::DpadDown)) command = MenuCommand::Down;
    if (Any(KeyCode::LeftArrow, GamepadButton::DpadLeft)) command = MenuCommand::Left;
    if (Any(KeyCode::RightArrow, GamepadButton::DpadRight)) command = MenuCommand::Right;
    if (Any(KeyCode::Return, GamepadButton::South)) command = MenuCommand::Accept;
    if (KeyBindings::Pressed(GameAction::Pause) || Any(KeyCode::Escape, GamepadButton::East) ||
        Input::GetGamepadButtonDown(GamepadButton::Back))
        command = MenuCommand::Back;
    if (command != MenuCommand::None) TakeFrame();
    return command;
}

void MenuFocus::Set(int index) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    // The remainder of a negative number is negative in C++, hence the added count. With 4 items,
    // -1 becomes 3 and 4 becomes 0, so the focus wraps at both ends.
    index_ = ((index % count) + count) % count;
    Show();
}

// Returns None for a command it used up and the command itself otherwise, so the caller can still
// act on Left, Right or Back. Accept on a disabled button is used up without a click.
MenuCommand MenuFocus::Handle(MenuCommand command) {
    if (items.empty()) return command;
    switch (command) {
        case MenuCommand::Up:
            Set(index_ - 1);
            return MenuCommand::None;
        case MenuCommand::Down:
            Set(index_ + 1);
            return MenuCommand::None;
        case MenuCommand::Accept: {
            // index_ is not checked here, so call Set after shortening `items`.
            Button* button = items[static_cast<size_t>(index_)].button;
            if (button && button->interactable()) button->onClick.Invoke();
            return MenuCommand::None;
        }
        default:
            return command;
    }
}

void MenuFocus::Show() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].marker) items[i].marker->SetActive(static_cast<int>(i) == index_);
}

void MenuFocus::FollowPointer() {
    int hovered = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].button && items[i].button->state() == SelectionState::Highlighted)
            hovered = static_cast<int>(i);
    // Only a new arrival moves it: a pointer resting on a control leaves the keys free.
    if (hovered >= 0 && hovered_ != kNotLooked && hovered != hovered_) Set(hovered);
    // Recorded even when nothing is hovered, so leaving a control and returning to it counts as a
    // new arrival. While hovered_ is kNotLooked the look is only recorded, and a pointer already
    // resting on a control does not take the focus.
    hovered_ = hovered;
}

}  // namespace rb
