#include "game/interface/menu/panel_challenge.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

namespace {
constexpr size_t kGroup = 4;

KeyCode Plus(KeyCode first, int step) {
    return static_cast<KeyCode>(static_cast<int>(first) + step);
}
}  // namespace

void PanelChallenge::Start() {
    if (btnPlay) btnPlay->onClick.AddListener(this, [this] { Play_Clicked(); });
    if (btnErase) btnErase->onClick.AddListener(this, [this] { Erase(); });
    Refresh();
}

void PanelChallenge::Update() {
    for (int i = 0; i < 26; ++i)
        if (Input::GetKeyDown(Plus(KeyCode::A, i))) Type(static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i)
        if (Input::GetKeyDown(Plus(KeyCode::Alpha0, i))) Type(static_cast<char>('0' + i));
    if (Input::GetKeyDown(KeyCode::Backspace)) Erase();
    if (Input::GetKeyDown(KeyCode::Return)) Play_Clicked();
    if (Input::GetKeyDown(KeyCode::Escape)) gameObject()->SetActive(false);
}

void PanelChallenge::Open() {
    typed_.clear();
    if (txtMessage) txtMessage->text.clear();
    Refresh();
}

void PanelChallenge::Type(char c) {
    if (typed_.size() >= kMaxTyped) return;
    typed_ += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (txtMessage) txtMessage->text.clear();
    Refresh();
}

void PanelChallenge::Erase() {
    if (!typed_.empty()) typed_.pop_back();
    if (txtMessage) txtMessage->text.clear();
    Refresh();
}

void PanelChallenge::Play_Clicked() {
    const bool rus = Language::Rus();
    const DecodedChallenge decoded = DecodeChallengeCode(typed_);
    std::string refused = ChallengeFaultText(decoded, rus);
    if (decoded.terms && start) refused = start(*decoded.terms);
    if (txtMessage) txtMessage->text = refused;
}

const std::string& PanelChallenge::message() const {
    static const std::string none;
    return txtMessage ? txtMessage->text : none;
}

void PanelChallenge::Refresh() {
    if (!txtCode) return;
    // The places still to type show as blanks, so the player sees how much is left.
    std::string shown;
    for (size_t i = 0; i < kMaxTyped; ++i) {
        if (i > 0 && i % kGroup == 0) shown += '-';
        shown += i < typed_.size() ? typed_[i] : '_';
    }
    txtCode->text = shown;
}

}  // namespace rb
