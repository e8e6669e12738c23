// An installed game runs from any folder with the assets it was installed with, and the desktop
// finds its launcher entry, icons and man page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/read_all.h"
#include "support/temp_folder.h"

namespace {

// Gives the command's own exit code, or -1 when the shell did not exit normally, for instance when
// a signal ended it. A crash therefore never compares equal to 0.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallTest, TheInstalledProgramRunsTheHeadlessSandboxFromAnywhere) {
    rb::test::TempFolder prefix;
    const auto root = prefix.path();
    // RAGBRAWL_BUILD_DIR is a string literal joined in at compile time. The single quotes keep a
    // path with spaces as one argument, and the output goes to a log that is read back only if the
    // install fails.
    ASSERT_EQ(Shell("cmake --install '" RAGBRAWL_BUILD_DIR "' --prefix '" + root.string() + "' > '" +
                    (root / "install.log").string() + "' 2>&1"),
              0)
        << rb::test::ReadAll(root / "install.log");
    for (const char* file :
         {"bin/ragbrawl", "share/ragbrawl/assets/scenes/sandbox.json", "share/applications/ragbrawl.desktop",
          "share/icons/hicolor/16x16/apps/ragbrawl.png", "share/icons/hicolor/256x256/apps/ragbrawl.png",
          "share/man/man6/ragbrawl.6.gz", "share/doc/ragbrawl/copyright"})
        EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
    EXPECT_NE(rb::test::ReadAll(root / "share/applications/ragbrawl.desktop").find("Exec=ragbrawl"),
              std::string::npos);

    const std::string program = (root / "bin/ragbrawl").string();
    const auto out = root / "run.txt";
    // Started from / so that no relative path can lead to the assets; the line looked for below
    // must name the folder under the new prefix.
    ASSERT_EQ(Shell("cd / && '" + program + "' --headless --frames 30 --verbose --log-dir '" +
                    (root / "logs").string() + "' > '" + out.string() + "' 2>&1"),
              0)
        << rb::test::ReadAll(out);
    EXPECT_NE(rb::test::ReadAll(out).find("Assets from " + (root / "share/ragbrawl/assets").string()),
              std::string::npos)
        << rb::test::ReadAll(out);

    ASSERT_EQ(Shell("cd / && '" + program + "' --version > '" + out.string() + "' 2>&1"), 0);
    // rfind with position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(rb::test::ReadAll(out).rfind("ragbrawl " RAGBRAWL_VERSION " (source commit ", 0), 0u)
        << rb::test::ReadAll(out);
}

}  // namespace
