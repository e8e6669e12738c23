#pragma once
// What the game shares with the page it runs in. Only the web build has a page; on desktops these
// report no page and do nothing.
#include <string_view>

namespace rb {

class BrowserPage {
public:
    // True when the game runs inside a browser page that can be told things.
    static bool exists();
    // The browser's own verdict on a touch-first device (coarse pointer or touch points), known
    // before the first touch arrives; false without a page.
    static bool prefersTouch();
    // Makes `json` (an object) the page's `window.ragbrawlStatus`, for scripts that watch the game.
    static void PublishStatus(std::string_view json);
    // Writes the files saved so far to the page's lasting storage; a flush already running is
    // followed by one more, so the last save always gets out.
    static void FlushSavedFiles();
};

}  // namespace rb
