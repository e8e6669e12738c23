// Runs the game in a virtual X display and looks at two screenshots of the demo scene: the floor
// is drawn, the crates move between the shots, and the greeting banner holds text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr size_t kShotBytes = size_t(kWidth) * kHeight * 3;

struct Shot {
    std::vector<unsigned char> rgb;
    int R(int x, int y) const { return rgb[(static_cast<size_t>(y) * kWidth + x) * 3]; }
    int G(int x, int y) const { return rgb[(static_cast<size_t>(y) * kWidth + x) * 3 + 1]; }
    int B(int x, int y) const { return rgb[(static_cast<size_t>(y) * kWidth + x) * 3 + 2]; }
};

bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

Shot Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {
        std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())};
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveTool("xvfb-run") || !HaveTool("import"))
            GTEST_SKIP() << "needs xvfb-run and imagemagick's import";
        const std::string dir = ::testing::TempDir();
        first = dir + "ragbrawl_shot_1.rgb";
        second = dir + "ragbrawl_shot_2.rgb";
        std::remove(first.c_str());
        std::remove(second.c_str());
        // The game runs on its own for a while; the shots are taken from outside, as a player sees it.
        const std::string script = std::string(RAGBRAWL_BINARY) +
                                   " --scene Demo --seconds 12 --lang en & pid=$!; sleep 3; " +
                                   "import -window root -depth 8 rgb:" + first + "; sleep 0.7; " +
                                   "import -window root -depth 8 rgb:" + second + "; kill $pid; wait $pid";
        const std::string command = "xvfb-run -a -s '-screen 0 " + std::to_string(kWidth) + "x" +
                                    std::to_string(kHeight) + "x24' sh -c '" + Quote(script) +
                                    "' >/dev/null 2>&1";
        // A busy machine can lose a shot (the display not up in time, a clash over a display number):
        // try again before calling it a failure.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::system(command.c_str());
            a = Load(first);
            b = Load(second);
            if (a.rgb.size() == kShotBytes && b.rgb.size() == kShotBytes) break;
        }
        ASSERT_EQ(kShotBytes, a.rgb.size()) << "first screenshot missing";
        ASSERT_EQ(kShotBytes, b.rgb.size()) << "second screenshot missing";
    }
    // Escapes single quotes for the sh -c '...' wrapper.
    static std::string Quote(const std::string& s) {
        std::string out;
        for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out;
    }
    std::string first, second;
    Shot a, b;
};

TEST_F(Screenshot, FloorMovingCratesAndReadableText) {
    // The floor: the bottom rows are earth and turf, not sky or black.
    int ground = 0, total = 0;
    for (int y = kHeight - 90; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2, ++total) {
            const int r = a.R(x, y), g = a.G(x, y), bl = a.B(x, y);
            const bool earth = r > 70 && r > bl + 25 && g > 40;
            const bool turf = g > r && g > bl + 30;
            ground += earth || turf;
        }
    EXPECT_GT(ground, total * 9 / 10) << "the bottom of the picture is not floor";

    // Moving crates: the world part of the two shots differs in many places.
    int changed = 0;
    for (int y = 120; y < kHeight - 150; ++y)
        for (int x = 0; x < kWidth; ++x)
            changed += std::abs(a.R(x, y) - b.R(x, y)) + std::abs(a.G(x, y) - b.G(x, y)) > 60;
    EXPECT_GT(changed, 2000) << "nothing moved between the screenshots";

    // The greeting banner at the top centre: dark backing with light letters in it.
    int ink = 0, backing = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 440; x < 840; ++x) {
            const int sum = a.R(x, y) + a.G(x, y) + a.B(x, y);
            ink += sum > 600;
            backing += sum < 300;
        }
    EXPECT_GT(ink, 800) << "no text in the banner";
    EXPECT_GT(backing, 4000) << "no banner behind the text";
}

}  // namespace
