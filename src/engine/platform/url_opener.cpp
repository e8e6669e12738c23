/*
 * Checks an address and then passes it to the launcher that was set, or to SDL when there is none.
 * IsWebUrl does the checking in stages: length and characters, then the scheme, then the host and
 * port. Open runs it before either route, so a replacement launcher also receives only addresses
 * that passed.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"

namespace rb {

namespace {
constexpr size_t kMaxUrlLength = 2048;

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// host[:port], the host made of letters, digits, dots and hyphens.
bool IsPlainAuthority(std::string_view authority) {
    const size_t colon = authority.find(':');
    // Without a colon, find returns npos and substr takes the whole authority as the host.
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

bool IsWebUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    // Rejects spaces, control characters and DEL anywhere in the address, including the path and
    // query.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    const std::string_view afterScheme = url.substr(rest);
    return IsPlainAuthority(afterScheme.substr(0, afterScheme.find_first_of("/?#")));
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("Refused to open \"{0}\": only http and https addresses are opened", url.substr(0, 200));
        return false;
    }
    const std::string address(url);
    if (const Launcher& launcher = CurrentLauncher()) return launcher(address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open \"{0}\": {1}", address, SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

}  // namespace rb
