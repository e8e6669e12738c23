#pragma once
// Facts about where the game runs: the user's language, phone or desktop, the build's version.
// The command line can override the first two (--lang, --touch-ui).
#include <string>
#include <string_view>

namespace rb {

// Whether the on-screen sticks show: with a touch screen, always, or never.
enum class TouchUiMode { Auto, On, Off };

class SystemInfo {
public:
    // Two-letter language code, lower case ("ru", "en"): the override, else the first of the
    // platform's preferred locales that names a language (SDL: the browser's or phone's list; on
    // desktops LANG, then LANGUAGE), else LANG itself; "en" when nothing names one.
    static std::string language();
    static bool isRussian() { return language() == "ru"; }
    // An empty code follows the system again.
    static void SetLanguageOverride(std::string_view code);

    // Phone layout: as the mode says; in Auto (the default) on a page the browser calls touch-first,
    // else whenever a touch screen is attached.
    static bool isPhone();
    // True forces On; false returns to Auto.
    static void SetTouchUiOverride(bool forcePhone);
    static void SetTouchUiMode(TouchUiMode mode);

    // The version this build was made as, e.g. "0.1.0".
    static std::string_view version();
};

// The language part of a locale name: "ru_RU.UTF-8" -> "ru", "en-GB" -> "en"; empty for the
// neutral "C" and "POSIX" locales or anything that is not a language code.
std::string LanguageCodeOf(std::string_view locale);

}  // namespace rb
