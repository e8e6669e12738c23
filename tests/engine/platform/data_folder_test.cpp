/*
 * Checks how the folders for data, state, settings and pictures are chosen. The functions take the
 * override, the XDG value and HOME as arguments, so the tests pass them in and leave the process
 * environment alone. An override wins, then an absolute XDG value, then a default under HOME.
 * PicturesDirOfUserDirs works on the text of the desktop's user-dirs file instead.
 */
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
    // An override is used as it stands, relative or not and without the application name; the
    // other bases get it appended. An empty XDG value counts as unset, and with no base left the
    // result is an empty path.
    const Case cases[] = {
        {"saves", "/xdg", "/home/p", "saves"},
        {"", "/xdg", "/home/p", "/xdg/ragbrawl"},
        {"", nullptr, "/home/p", "/home/p/.local/share/ragbrawl"},
        {"", "", "/home/p", "/home/p/.local/share/ragbrawl"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/ragbrawl"},  // a relative XDG value is ignored
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A null XDG value is printed as "(unset)", since streaming a null char pointer is
        // undefined.
        EXPECT_EQ(DataFolderFor(c.overrideFolder, c.xdgDataHome, c.home, "ragbrawl"),
                  std::filesystem::path(c.expected))
            << "override '" << c.overrideFolder << "' xdg '" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << "'";
    }
}

TEST(DataFolderTest, StateFollowsTheSameRuleUnderItsOwnNames) {
    EXPECT_EQ(std::filesystem::path("logs"), StateFolderFor("logs", "/xdg", "/home/p", "ragbrawl"));
    EXPECT_EQ(std::filesystem::path("/xdg/ragbrawl"), StateFolderFor("", "/xdg", "/home/p", "ragbrawl"));
    EXPECT_EQ(std::filesystem::path("/home/p/.local/state/ragbrawl"),
              StateFolderFor("", "relative/xdg", "/home/p", "ragbrawl"));
    // With neither XDG nor HOME the answer is empty, not a path relative to the working directory.
    EXPECT_EQ(std::filesystem::path(), StateFolderFor("", nullptr, nullptr, "ragbrawl"));
}

TEST(DataFolderTest, SettingsAndPicturesFollowTheSameRuleUnderTheirOwnNames) {
    EXPECT_EQ(std::filesystem::path("/xdg/ragbrawl"), ConfigFolderFor("", "/xdg", "/home/p", "ragbrawl"));
    EXPECT_EQ(std::filesystem::path("/home/p/.config/ragbrawl"),
              ConfigFolderFor("", "relative/xdg", "/home/p", "ragbrawl"));
    EXPECT_EQ(std::filesystem::path("/pics/Ragbrawl"), PicturesFolderFor("", "/pics", "/home/p", "Ragbrawl"));
    EXPECT_EQ(std::filesystem::path("/home/p/Pictures/Ragbrawl"),
              PicturesFolderFor("", nullptr, "/home/p", "Ragbrawl"));
}

TEST(DataFolderTest, ThePicturesFolderIsReadFromTheDesktopsUserDirs) {
    const std::string dirs =
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_PICTURES_DIR=\"$HOME/Изображения\"\n";
    // The comment line and the desktop entry are passed over, and $HOME is replaced by the given
    // home.
    EXPECT_EQ(PicturesDirOfUserDirs(dirs, "/home/p"), "/home/p/Изображения");
    EXPECT_EQ(PicturesDirOfUserDirs("XDG_PICTURES_DIR=\"/srv/pics\"\n", "/home/p"), "/srv/pics");
    // In turn: a relative path, a missing closing quote, an empty text and a text without the
    // pictures entry. Each gives an empty answer, not a guess.
    for (const char* unusable :
         {"XDG_PICTURES_DIR=\"pics\"", "XDG_PICTURES_DIR=\"$HOME/pics", "", "XDG_DESKTOP_DIR=\"/d\""})
        EXPECT_EQ(PicturesDirOfUserDirs(unusable, "/home/p"), "") << unusable;
    EXPECT_EQ(PicturesDirOfUserDirs(dirs, nullptr), "") << "no HOME to put in";
}

}  // namespace
}  // namespace rb
