/*
 * Answers questions about language, phone layout and version, letting an override win over what
 * the platform reports. The overrides live in function-local statics that the setters change and
 * the queries read on each call, so a change takes effect at the next query.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/browser_page.h"

namespace rb {

namespace {
std::string& LanguageOverride() {
    static std::string code;
    return code;
}
TouchUiMode& TouchUi() {
    static TouchUiMode mode = TouchUiMode::Auto;
    return mode;
}

std::string PlatformLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends with an entry whose language is null. The loop stops at the first entry
        // that LanguageCodeOf accepts and passes over those it turns into an empty string.
        for (const SDL_Locale* l = locales; l->language && code.empty(); ++l)
            code = LanguageCodeOf(l->language);
        SDL_free(locales);
    }
    if (code.empty())
        if (const char* lang = std::getenv("LANG")) code = LanguageCodeOf(lang);
    return code.empty() ? "en" : code;
}
}  // namespace

std::string LanguageCodeOf(std::string_view locale) {
    size_t letters = 0;
    while (letters < locale.size() && std::isalpha(static_cast<unsigned char>(locale[letters]))) ++letters;
    // The length test comes first, so locale[letters] is read only while it is in range. "pt-BR"
    // stops at the hyphen with two letters and gives "pt"; "english" has seven letters and gives
    // an empty string.
    const bool endsThere = letters == locale.size() || locale[letters] == '_' || locale[letters] == '-' ||
                           locale[letters] == '.' || locale[letters] == '@';
    if ((letters != 2 && letters != 3) || !endsThere) return "";
    std::string code(locale.substr(0, letters));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string SystemInfo::language() {
    const std::string& forced = LanguageOverride();
    return forced.empty() ? PlatformLanguage() : forced;
}

void SystemInfo::SetLanguageOverride(std::string_view code) {
    // A code that LanguageCodeOf rejects is stored as empty, which language() treats as no
    // override.
    LanguageOverride() = LanguageCodeOf(code);
}

bool SystemInfo::isPhone() {
    switch (TouchUi()) {
        case TouchUiMode::On:
            return true;
        case TouchUiMode::Off:
            return false;
        default:
            return BrowserPage::prefersTouch() || Input::touchSupported();
    }
}

void SystemInfo::SetTouchUiOverride(bool forcePhone) {
    TouchUi() = forcePhone ? TouchUiMode::On : TouchUiMode::Auto;
}

void SystemInfo::SetTouchUiMode(TouchUiMode mode) {
    TouchUi() = mode;
}

std::string_view SystemInfo::version() {
    return RAGBRAWL_VERSION;
}

}  // namespace rb
