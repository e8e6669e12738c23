#pragma once
// The menu's challenge panel: the player types a friend's challenge code, on its keys or on the
// keyboard (Backspace erases, Return plays, Esc closes), and plays that level; a code that does
// not read says what is wrong with it and starts nothing.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/replay/challenge_code.h"

namespace rb {

class Button;
class UiText;

class PanelChallenge : public Component {
public:
    static constexpr size_t kMaxTyped = 11;

    UiText* txtCode = nullptr;     // what was typed, in the code's groups
    UiText* txtMessage = nullptr;  // why the code was refused
    Button* btnPlay = nullptr;
    Button* btnErase = nullptr;
    // Starts the level of a code that reads; empty when it did, otherwise why not, for the player.
    std::function<std::string(const LevelTerms&)> start;

    void Start() override;
    void Update() override;
    // Clears what was typed, for a new code.
    void Open();
    void Type(char c);
    void Erase();
    void Play_Clicked();
    const std::string& typed() const { return typed_; }
    const std::string& message() const;

private:
    void Refresh();

    std::string typed_;
};

}  // namespace rb
