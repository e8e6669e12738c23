#pragma once
// One small text file the game keeps whole, such as its settings. Callers see only this interface,
// so a platform without files (the web build) can hand in another place to keep the text, or none.
#include <optional>
#include <string>

namespace rb {

class TextDocument {
public:
    virtual ~TextDocument() = default;
    // Whether there is a text at all, readable or not.
    virtual bool Exists() const = 0;
    // The whole text; nothing when there is none yet, or when it is refused (not a file, too large,
    // unreadable), then with the reason in `refusal`.
    virtual std::optional<std::string> Read(std::string& refusal) = 0;
    // Replaces the text in one step, so a crash leaves the old or the new text, never half.
    virtual bool Write(const std::string& text) = 0;
    // Moves a damaged text out of the way, keeping it for the player; returns where it went (empty
    // when it stayed).
    virtual std::string KeepAside() = 0;
    // Where the text lives, for log lines.
    virtual std::string Name() const = 0;
};

}  // namespace rb
