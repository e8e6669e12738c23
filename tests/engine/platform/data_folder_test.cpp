#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(DataFolderTest, OverrideThenXdgThenHome) {
    struct Case {
        const char* overrideFolder;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"saves", "/xdg", "/home/p", "saves"},
        {"", "/xdg", "/home/p", "/xdg/ragbrawl"},
        {"", nullptr, "/home/p", "/home/p/.local/share/ragbrawl"},
        {"", "", "/home/p", "/home/p/.local/share/ragbrawl"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/ragbrawl"},  // a relative XDG value is ignored
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolderFor(c.overrideFolder, c.xdgDataHome, c.home, "ragbrawl"),
                  std::filesystem::path(c.expected))
            << "override '" << c.overrideFolder << "' xdg '" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << "'";
    }
}

}  // namespace
}  // namespace rb
