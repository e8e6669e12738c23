/*
 * Checks how the running version is compared with the one a store page names, from reading the
 * page's text to a network that fails. The first two tests work on strings alone. The others put
 * the component in a scene, point it at a server on this machine and run frames until the check
 * ends. They then read the component's fields, the number of mismatch events and the captured log.
 */
#include "game/services/check_game_version.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/http_client.h"
#include "game/services/published_version.h"
#include "support/captured_log.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/tls_server.h"

namespace rb {
namespace {

// The marker takes in the first digit, 1, and the result gets it back in front: after the marker
// ".2.5" gives 1.2.5, "0.0" gives 10.0, and a quote at once gives plain 1.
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
    // The characters that could start a new parameter, path or fragment are escaped: & becomes
    // %26, = %3D, / %2F and # %23. An address without a final slash gets one, and the address
    // above that has one does not get a second.
    EXPECT_EQ(DetailsPageUrl("https://store.example", "a&b=c", "x/../y#z"),
              "https://store.example/store/apps/details?id=com.a%26b%3Dc.x%2F..%2Fy%23z");
}

// The check against `openssl s_server` on a loopback port, trusted through its own certificate.
class CheckGameVersionTest : public test::GameTest {
protected:
    // Written without a leading slash so that a case can put its own prefix and a slash in front.
    static constexpr const char* kPage = "store/apps/details?id=com.acme.brawl";
    // Long enough for a local answer and short enough to wait out in the slow page test, far below
    // the 20 s after which RunUntilDone gives up.
    static constexpr double kTimeout = 1.5;

    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << "needs the openssl command";
    }
    // All fields are set before any frame runs. The check trusts the certificate of the server it
    // is given, and its running version, 1.2.4, is what the pages are measured against. Each check
    // made in a test adds to the same mismatch count.
    CheckGameVersion* Make(const std::string& address, const test::TlsServer& from) {
        auto* check = scene.CreateObject("CheckGameVersion")->AddComponent<CheckGameVersion>();
        check->pageAddress = address;
        check->authorityBundle = from.Authorities();
        check->timeoutSeconds = kTimeout;
        check->companyName = "acme";
        check->gameName = "brawl";
        check->runningVersion = "1.2.4";
        check->versionNotMatch.AddListener([this] { ++mismatches; });
        return check;
    }
    CheckGameVersion* Make(const std::string& address) { return Make(address, server); }
    // Runs frames until the check has ended; the frames it took, or -1 when it never ended. The
    // frames keep coming while it waits: the count grows with the wait.
    int RunUntilDone(CheckGameVersion& check) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        // One frame runs before Checking is asked, so a check that begins in its first frame is
        // not taken for one that has ended. The short sleep leaves time for the answer, and the 20
        // s limit turns a hang into -1.
        do {
            loop.RunFrame(scene, 1.0f / 60);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (check.Checking() && std::chrono::steady_clock::now() < end);
        return check.Checking() ? -1 : frames;
    }
    // Among the lines logged since the `from`-th.
    bool Logged(const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < log.lines().size(); ++i)
            if (log.lines()[i].text.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string Page(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }

    // Built first and destroyed last, so it is there for the whole life of the servers and the
    // scene.
    test::CapturedLog log;
    test::TlsServer server;
    Scene scene;
    FrameLoop loop;
    int mismatches = 0;
};

TEST_F(CheckGameVersionTest, APageNamingAnotherVersionRaisesTheMismatchOnceAndSetsTheNotice) {
    server.Answer(kPage, Page("<html>AF_initDataCallback null,[[[\"1.2.5\"]]</html>"));
    CheckGameVersion* check = Make(server.Url(""));
    ASSERT_GT(RunUntilDone(*check), 0);
    EXPECT_EQ(check->publishedVersion, "1.2.5");
    EXPECT_TRUE(check->newVersionNotice);
    // More frames after the end, to see that the event is not raised again.
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(mismatches, 1);
}

TEST_F(CheckGameVersionTest, TheSameVersionRaisesNothing) {
    server.Answer(kPage, Page("x null,[[[\"1.2.4\"]]"));
    CheckGameVersion* check = Make(server.Url(""));
    ASSERT_GT(RunUntilDone(*check), 0);
    EXPECT_EQ(check->publishedVersion, "1.2.4");
    EXPECT_FALSE(check->newVersionNotice);
    EXPECT_EQ(mismatches, 0);
}

// Each page ends with the not-found line and a reason, in time, without a mismatch.
TEST_F(CheckGameVersionTest, PagesThatGiveNoVersionEndWithTheNotFoundLineAndWhy) {
    // This server offers version 1.9 over plain http. If the redirect to it were followed, the
    // check would find a version and raise a mismatch.
    test::LoopbackServer plain;
    plain.Answer("/store/apps/details?id=com.acme.brawl", test::Response("200 OK", "", "null,[[[\"1.9\""));
    std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk(64 * 1024, 'a');
    // The condition is tested before a chunk is added, so the body ends up larger than the limit:
    // a limit of exactly n chunks gets n + 1. The size of each chunk is written in hexadecimal,
    // 10000 for 64 KiB.
    for (size_t sent = 0; sent <= HttpClient::kMaxBodyBytes; sent += chunk.size())
        chunked += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    // The closing chunk makes the reply complete, which leaves its size as the reason to refuse
    // it.
    chunked += "0\r\n\r\n";
    struct Case {
        std::string prefix, response, why;
    };
    // The 404 page does contain a version, so it is the status that must rule it out. The "loop"
    // answer points to its own address and would redirect for ever.
    const Case cases[] = {
        {"none", Page("<html>nothing</html>"), ""},
        {"gone", "HTTP/1.0 404 Not Found\r\n\r\nnull,[[[\"1.9\"", "HTTP status 404"},
        {"big", chunked, "larger than"},
        {"plain",
         "HTTP/1.0 302 Found\r\nLocation: " + plain.Url("/store/apps/details?id=com.acme.brawl") + "\r\n\r\n",
         "could not be fetched"},
        {"loop", "HTTP/1.0 302 Found\r\nLocation: " + server.Url(std::string("loop/") + kPage) + "\r\n\r\n",
         "redirect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        server.Answer(c.prefix + "/" + kPage, c.response);
        // Lines from earlier cases must not count for this one, as each case logs the same
        // not-found line.
        const size_t from = log.lines().size();
        CheckGameVersion* check = Make(server.Url(c.prefix));
        ASSERT_GT(RunUntilDone(*check), 0) << "the check never ended";
        EXPECT_TRUE(Logged(CheckGameVersion::kNotFoundLine, from));
        EXPECT_TRUE(Logged(c.why, from));
        EXPECT_FALSE(check->newVersionNotice);
        scene.Destroy(check->gameObject());
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CheckGameVersionTest, ASlowDripPastTheTimeoutEndsTheCheckWhileFramesRun) {
    // The header promises 100000 bytes, but one arrives about every 0.1 s, which would take close
    // to three hours. Data keeps coming, so only a limit on the whole request can end it.
    test::TlsServer drip(R"(printf 'HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nnull,[[[' ; )"
                         R"(while sleep 0.1; do printf x; done)");
    ASSERT_TRUE(drip.running());
    CheckGameVersion* check = Make(drip.Url(""), drip);
    const auto start = std::chrono::steady_clock::now();
    const int frames = RunUntilDone(*check);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_GT(frames, 0) << "the check never ended";
    // A little under the timeout is accepted, to allow for differences between clocks. The frame
    // count shows that the wait did not hold up the loop: a blocking fetch would leave only a few
    // frames.
    EXPECT_GE(waited, kTimeout * 0.9);
    EXPECT_GT(frames, 30) << "frames ran while the page dripped";
    EXPECT_TRUE(Logged("timed out") || Logged("Timeout"));
    EXPECT_TRUE(Logged(CheckGameVersion::kNotFoundLine));
    EXPECT_FALSE(check->newVersionNotice);
}

TEST_F(CheckGameVersionTest, WithoutAnAddressTheCheckIsOffAndSaysSo) {
    CheckGameVersion* check = Make("");
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_FALSE(check->Checking());
    EXPECT_TRUE(Logged("version check is off"));
}

TEST_F(CheckGameVersionTest, APlainHttpAddressIsNeverFetched) {
    test::LoopbackServer plain;
    CheckGameVersion* check = Make(plain.Url(""));
    // A single frame is enough, as the address is refused before any request begins.
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_FALSE(check->Checking());
    EXPECT_TRUE(Logged("not an https:// address"));
}

}  // namespace
}  // namespace rb
