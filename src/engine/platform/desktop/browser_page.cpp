#include "engine/platform/browser_page.h"

namespace rb {

bool BrowserPage::exists() {
    return false;
}

bool BrowserPage::prefersTouch() {
    return false;
}

void BrowserPage::PublishStatus(std::string_view) {}

// SQLite's synchronous commits already reached the disk.
void BrowserPage::FlushSavedFiles() {}

}  // namespace rb
