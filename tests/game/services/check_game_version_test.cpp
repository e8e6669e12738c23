#include "game/services/check_game_version.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/services/published_version.h"
#include "support/captured_log.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace rb {
namespace {

TEST(PublishedVersionTest, TheVersionFollowsTheMarkerUpToTheNextQuote) {
    struct Case {
        std::string page;
        std::optional<std::string> version;
    };
    const std::string marker(kVersionMarker);
    const Case cases[] = {
        {"<html>x" + marker + ".2.5\"]]", "1.2.5"},
        {"a" + marker + "0.0\",\"9.9\"", "10.0"},
        {"a" + marker + "\"", "1"},
        {marker + ".2.5\"", std::nullopt},  // only at the very start: not found
        {"<html>no version here</html>", std::nullopt},
        {"a" + marker + ".2.5", std::nullopt},  // cut off before the closing quote
        {"a null,[[[\"2.0.0\"", std::nullopt},  // a first digit other than 1 never matches
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PublishedVersion(c.page), c.version) << c.page;
}

TEST(PublishedVersionTest, TheNamesCannotChangeWhereTheRequestGoes) {
    EXPECT_EQ(DetailsPageUrl("https://store.example/", "acme", "brawl"),
              "https://store.example/store/apps/details?id=com.acme.brawl");
    EXPECT_EQ(DetailsPageUrl("https://store.example", "a&b=c", "x/../y#z"),
              "https://store.example/store/apps/details?id=com.a%26b%3Dc.x%2F..%2Fy%23z");
}

class CheckGameVersionTest : public test::GameTest {
protected:
    static constexpr const char* kPath = "/store/apps/details?id=com.acme.brawl";

    CheckGameVersion* Make(const std::string& address) {
        auto* check = scene.CreateObject("CheckGameVersion")->AddComponent<CheckGameVersion>();
        check->pageAddress = address;
        check->companyName = "acme";
        check->gameName = "brawl";
        check->runningVersion = "1.2.4";
        check->versionNotMatch.AddListener([this] { ++mismatches; });
        return check;
    }
    // Runs frames, the server answering between them, until the check has ended; the frames it
    // took, or -1 when it never ended.
    int RunUntilDone(CheckGameVersion& check) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        do {
            server.Serve();
            loop.RunFrame(scene, 1.0f / 60);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (check.Checking() && std::chrono::steady_clock::now() < end);
        return check.Checking() ? -1 : frames;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log.lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    test::CapturedLog log;
    test::LoopbackServer server;
    Scene scene;
    FrameLoop loop;
    int mismatches = 0;
};

TEST_F(CheckGameVersionTest, APageNamingAnotherVersionRaisesTheMismatchOnceAndSetsTheNotice) {
    server.Answer(kPath,
                  test::Response("200 OK", "", "<html>AF_initDataCallback null,[[[\"1.2.5\"]]</html>"));
    CheckGameVersion* check = Make(server.Url(""));
    ASSERT_GT(RunUntilDone(*check), 0);
    EXPECT_EQ(check->publishedVersion, "1.2.5");
    EXPECT_TRUE(check->newVersionNotice);
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(mismatches, 1);
}

TEST_F(CheckGameVersionTest, TheSameVersionRaisesNothing) {
    server.Answer(kPath, test::Response("200 OK", "", "x null,[[[\"1.2.4\"]]"));
    CheckGameVersion* check = Make(server.Url(""));
    ASSERT_GT(RunUntilDone(*check), 0);
    EXPECT_EQ(check->publishedVersion, "1.2.4");
    EXPECT_FALSE(check->newVersionNotice);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CheckGameVersionTest, PagesWithoutAVersionEndWithTheNotFoundLine) {
    server.Answer(kPath, test::Response("200 OK", "", "<html>nothing</html>"));
    server.Answer(
        "/loop/store/apps/details?id=com.acme.brawl",
        test::Response("302 Found", "Location: /loop/store/apps/details?id=com.acme.brawl\r\n", ""));
    server.Answer("/gone/store/apps/details?id=com.acme.brawl",
                  test::Response("404 Not Found", "", "null,[[[\"1.9\""));
    for (const std::string prefix : {"", "/loop", "/gone"}) {
        SCOPED_TRACE(prefix);
        CheckGameVersion* check = Make(server.Url(prefix));
        ASSERT_GT(RunUntilDone(*check), 0) << "the check never ended";
        EXPECT_TRUE(Logged(CheckGameVersion::kNotFoundLine));
        EXPECT_FALSE(check->newVersionNotice);
        scene.Destroy(check->gameObject());
    }
    EXPECT_TRUE(Logged("redirect")) << "the loop is named in the log";
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CheckGameVersionTest, FramesRunWhileThePageIsAwaited) {
    CheckGameVersion* check = Make(server.Url("/slow"));  // the server holds the request unanswered
    for (int i = 0; i < 30; ++i) {
        server.Serve();
        loop.RunFrame(scene, 1.0f / 60);
    }
    EXPECT_TRUE(check->Checking());
    EXPECT_GE(Time::frameCount, 30);
    scene.Destroy(check->gameObject());
    loop.RunFrame(scene, 1.0f / 60);  // going away mid-request abandons it quietly
}

TEST_F(CheckGameVersionTest, WithoutAnAddressTheCheckIsOffAndSaysSo) {
    CheckGameVersion* check = Make("");
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_FALSE(check->Checking());
    EXPECT_TRUE(Logged("version check is off"));
}

}  // namespace
}  // namespace rb
