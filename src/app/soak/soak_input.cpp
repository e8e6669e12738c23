/*
 * Feeds a scripted input with random play, or with just a walk key held. Key states are tracked,
 * and SetKey sends an event only when one changes, so Play and Walk can be mixed without doubled
 * presses. The bindings are read at the first Play or Walk and kept until LetGo releases
 * everything and drops them.
 */
#include "app/soak/soak_input.h"

#include "engine/render/screen.h"
#include "game/input/key_bindings.h"

namespace rb {

namespace {
// The keys of play; the pause, the screenshot, the window and the coins cheat are the walk's business.
constexpr GameAction kActions[] = {
    GameAction::WalkLeft,     GameAction::WalkRight,  GameAction::Jump,         GameAction::Punch,
    GameAction::Take,         GameAction::Throw,      GameAction::Aim,          GameAction::MirrorAnimation,
    GameAction::LimpRagdolls, GameAction::PushBodies, GameAction::InstantReplay};
// These two are positions in kActions, and so in keys_ too; they must follow any change to the
// order there.
constexpr size_t kWalkLeft = 0;
constexpr size_t kWalkRight = 1;
// Chances per frame at rate 1: a key or button changes state; the pointer jumps; the wheel turns.
constexpr double kPressChance = 0.08;
// Higher than the press chance: at rate 1 a key is down about 0.08 / (0.08 + 0.12) = 40% of the
// time.
constexpr double kReleaseChance = 0.12;
constexpr double kPointerChance = 0.05;
constexpr double kWheelChance = 0.005;
}  // namespace

// The generator is held by reference: it must outlive this object, and every draw here advances
// the caller's sequence.
SoakInput::SoakInput(std::mt19937_64& random) : random_(random) {}

bool SoakInput::Chance(double p) {
    // The distribution needs a probability of at most 1, which a high rate could exceed: 0.12 at
    // rate 10 would be 1.2.
    return std::bernoulli_distribution(std::min(p, 1.0))(random_);
}

// Bindings change in the settings screen; a key let go is the one that was pressed.
void SoakInput::BindKeys() {
    if (!keys_.empty()) return;
    for (const GameAction action : kActions) keys_.push_back(KeyBindings::KeyFor(action));
    keysDown_.assign(keys_.size(), false);
}

void SoakInput::SetKey(size_t key, bool down) {
    if (keysDown_[key] == down) return;
    keysDown_[key] = down;
    down ? input_.PressKey(input_.frame(), keys_[key]) : input_.ReleaseKey(input_.frame(), keys_[key]);
}

void SoakInput::Play(double rate) {
    const int frame = input_.frame();
    BindKeys();
    for (size_t i = 0; i < keys_.size(); ++i) {
        // Toggled as a copy: had the stored state flipped already, SetKey would see no change and
        // send nothing.
        bool down = keysDown_[i];
        if (Toggle(down, rate)) SetKey(i, down);
    }
    for (int b = 0; b < 2; ++b) {
        // Toggle has already flipped the state, so the new value chooses the event.
        if (Toggle(buttonsDown_[b], rate))
            buttonsDown_[b] ? input_.PressButton(frame, b) : input_.ReleaseButton(frame, b);
    }
    if (Chance(kPointerChance * rate))
        input_.MovePointer(
            frame, {std::uniform_real_distribution<float>(0, static_cast<float>(Screen::width))(random_),
                    std::uniform_real_distribution<float>(0, static_cast<float>(Screen::height))(random_)});
    if (Chance(kWheelChance * rate))
        input_.Scroll(frame, {0, std::bernoulli_distribution(0.5)(random_) ? 1.0f : -1.0f});
}

bool SoakInput::Toggle(bool& down, double rate) {
    if (!Chance((down ? kReleaseChance : kPressChance) * rate)) return false;
    down = !down;
    return true;
}

void SoakInput::Walk(float direction) {
    BindKeys();
    SetKey(kWalkLeft, direction < 0);
    SetKey(kWalkRight, direction > 0);
}

void SoakInput::LetGo() {
    const int frame = input_.frame();
    for (size_t i = 0; i < keysDown_.size(); ++i)
        if (keysDown_[i]) input_.ReleaseKey(frame, keys_[i]);
    for (int b = 0; b < 2; ++b)
        if (buttonsDown_[b]) input_.ReleaseButton(frame, b);
    keysDown_.assign(keysDown_.size(), false);
    buttonsDown_[0] = buttonsDown_[1] = false;
    // Cleared only after the releases above, which need the old key codes.
    keys_.clear();
}

}  // namespace rb
