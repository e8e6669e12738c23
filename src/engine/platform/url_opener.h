#pragma once
// Opens a web page in the user's browser or store app. Only http and https addresses with a plain
// host name go out; anything else (file:, javascript:, custom schemes, paths, credentials in the
// address, spaces or control characters) is refused with a log line, so neither a setting nor a
// downloaded text can make the system launch local files or programs.
#include <functional>
#include <string>
#include <string_view>

namespace rb {

class UrlOpener {
public:
    // Hands a checked address to the system; true when it accepted it.
    using Launcher = std::function<bool(const std::string& url)>;

    static bool Open(std::string_view url);
    // Replaces the system's browser (headless runs, tests); an empty launcher restores it.
    static void SetLauncher(Launcher launcher);
};

bool IsWebUrl(std::string_view url);

}  // namespace rb
