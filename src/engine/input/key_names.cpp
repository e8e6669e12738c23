/*
 * Translates between key codes and their text names through one table whose index is the numeric
 * value of the code. KeyName indexes it directly, while KeyFromName scans it and turns the
 * matching index back into a code, so both directions depend on the table and the KeyCode enum
 * listing keys in the same order. A key added to the enum needs its name at the same place here:
 * with too few names the array still compiles, and its last entries are empty strings.
 */
#include "engine/input/key_names.h"

#include <array>
#include <cctype>

namespace rb {

namespace {
// In the order of KeyCode.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {"None",        "A",
                                                                "B",           "C",
                                                                "D",           "E",
                                                                "F",           "G",
                                                                "H",           "I",
                                                                "J",           "K",
                                                                "L",           "M",
                                                                "N",           "O",
                                                                "P",           "Q",
                                                                "R",           "S",
                                                                "T",           "U",
                                                                "V",           "W",
                                                                "X",           "Y",
                                                                "Z",           "Alpha0",
                                                                "Alpha1",      "Alpha2",
                                                                "Alpha3",      "Alpha4",
                                                                "Alpha5",      "Alpha6",
                                                                "Alpha7",      "Alpha8",
                                                                "Alpha9",      "Space",
                                                                "Return",      "Escape",
                                                                "Backspace",   "Tab",
                                                                "Delete",      "Insert",
                                                                "Home",        "End",
                                                                "PageUp",      "PageDown",
                                                                "LeftArrow",   "RightArrow",
                                                                "UpArrow",     "DownArrow",
                                                                "LeftShift",   "RightShift",
                                                                "LeftControl", "RightControl",
                                                                "LeftAlt",     "RightAlt",
                                                                "F1",          "F2",
                                                                "F3",          "F4",
                                                                "F5",          "F6",
                                                                "F7",          "F8",
                                                                "F9",          "F10",
                                                                "F11",         "F12",
                                                                "Minus",       "Equals",
                                                                "LeftBracket", "RightBracket",
                                                                "Semicolon",   "Quote",
                                                                "Comma",       "Period",
                                                                "Slash",       "Backslash",
                                                                "BackQuote"};

// Compares lengths first, which settles most mismatches cheaply and lets the loop index both views
// with one counter.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char matter: std::tolower is undefined for negative values other than
    // EOF, and a non-ASCII byte is negative where char is signed.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view KeyName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // The cast to size_t turns a negative code into a huge index, so this single comparison
    // catches values out of range on both sides. KeyCode::Count, for example, equals the table
    // size and therefore reads as "None".
    return index < kNames.size() ? kNames[index] : kNames[0];
}

KeyCode KeyFromName(std::string_view name) {
    // Starting at 1 skips "None", which ends in the same result through the final return. For
    // "space" the lengths and letters first agree at index 37, which is KeyCode::Space.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameLetters(kNames[i], name)) return static_cast<KeyCode>(i);
    // An unknown name and the literal "None" give the same result, so callers can't tell them
    // apart from it.
    return KeyCode::None;
}

}  // namespace rb
