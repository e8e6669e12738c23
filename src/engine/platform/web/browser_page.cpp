#include "engine/platform/browser_page.h"

#include <emscripten.h>

#include <string>

namespace rb {

// The JavaScript below must stay as written: clang-format would split its operators.
// clang-format off

bool BrowserPage::exists() {
    return true;
}

bool BrowserPage::prefersTouch() {
    return EM_ASM_INT({
        var coarse = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
        return coarse || (navigator.maxTouchPoints || 0) > 0 ? 1 : 0;
    }) != 0;
}

void BrowserPage::PublishStatus(std::string_view json) {
    const std::string text(json);
    EM_ASM({
        window.ragbrawlStatus = JSON.parse(UTF8ToString($0));
        if (window.ragbrawlFirstFrameMs === undefined) window.ragbrawlFirstFrameMs = performance.now();
    }, text.c_str());
}

// The page's script (web/pre.js) owns the mounted storage and queues the flushes.
void BrowserPage::FlushSavedFiles() {
    EM_ASM({ Module.ragbrawlFlushSaves(); });
}

// clang-format on

}  // namespace rb
