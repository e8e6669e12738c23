/*
 * Checks which URLs the client accepts and how a request ends: with a page, a redirect, a failure,
 * a body past the cap or a timeout. Nothing completes inside Get; results come out of Poll, so
 * most tests go through Fetch, which serves the loopback server and polls the client in turns on
 * one thread until the callback has run. Answers are registered on the server by path before the
 * fetch. Tests about refused URLs need no server and drive Get and Poll themselves.
 */
#include "engine/platform/http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/tls_server.h"

namespace rb {
namespace {

using test::LoopbackServer;
using test::Response;

TEST(HttpClientTest, OnlyAbsoluteHttpAndHttpsUrlsWithAHostAreFetched) {
    // CheckUrl returns the reason for a refusal, so an empty string means the URL is accepted. The
    // upper-case scheme shows that case does not matter there.
    for (const char* url :
         {"https://example.com/app?id=1&hl=en", "http://127.0.0.1:8080/", "HTTPS://Example.com"})
        EXPECT_EQ(HttpClient::CheckUrl(url), "") << url;
    // Besides other schemes, these cover a missing scheme, a port without a host, and a space or
    // line break inside the URL.
    for (const char* url :
         {"", "file:///etc/passwd", "ftp://example.com/x", "javascript:alert(1)", "example.com/page",
          "http://", "http://:80/", "http://exa mple.com/", "http://example.com/\n", "gopher://example.com"})
        EXPECT_NE(HttpClient::CheckUrl(url), "") << url;
    EXPECT_NE(HttpClient::CheckUrl(std::string("http://example.com/\0file", 24)), "");
}

TEST(HttpClientTest, ARefusedUrlIsReportedByTheNextPollOnlyOnce) {
    HttpClient client;
    int calls = 0;
    HttpResponse got;
    client.Get("file:///etc/passwd", [&](const HttpResponse& r) {
        ++calls;
        got = r;
    });
    EXPECT_EQ(calls, 0);  // never from inside Get
    // A refused request still counts as pending until a Poll has delivered its failure, so callers
    // handle it like any other request.
    EXPECT_EQ(client.Pending(), 1);
    client.Poll();
    // The second Poll has nothing left to deliver; a request kept after its callback would raise
    // the count to 2.
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.Pending(), 0);
    EXPECT_FALSE(got.ok);
    // Status 0 means that no HTTP answer was received, as for the timeout further down.
    EXPECT_EQ(got.status, 0);
    EXPECT_NE(got.error.find("http"), std::string::npos) << got.error;
}

using Clock = std::chrono::steady_clock;

// Polls like frames do until the request ends; nullopt if it never does within `limit`. The
// longest Poll() goes to `longestPoll` when given.
std::optional<HttpResponse> Fetch(LoopbackServer& server, const std::string& url, double timeoutSeconds,
                                  std::chrono::seconds limit = std::chrono::seconds(10),
                                  Clock::duration* longestPoll = nullptr,
                                  const std::string& authorities = {}) {
    HttpClient client(authorities);
    std::optional<HttpResponse> result;
    client.Get(
        url, [&](const HttpResponse& r) { result = r; }, timeoutSeconds);
    const auto end = Clock::now() + limit;
    // Server and client share this thread, so each round gives both a turn; without Serve the
    // client would wait for an answer nobody sends. The loop's own limit catches a request whose
    // callback never comes, and the result then stays empty.
    while (!result && Clock::now() < end) {
        server.Serve();
        const auto start = Clock::now();
        client.Poll();
        // Only the Poll call is timed, so time spent serving or sleeping does not count against
        // the client.
        if (longestPoll) *longestPoll = std::max(*longestPoll, Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

std::string Gzipped(const std::string& text) {
    z_stream stream{};
    // 15 is the largest window zlib offers, and adding 16 asks for a gzip header and trailer
    // instead of the zlib ones.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);  // gzip framing
    // deflateBound gives the worst-case size, so the single deflate call with Z_FINISH below has
    // room to finish the whole stream.
    std::string out(deflateBound(&stream, text.size()), '\0');
    // next_in may be declared without const, hence the cast; deflate only reads its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case, so it is cut down to the bytes really written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(HttpClientTest, GetsPagesFollowsHttpRedirectsAndReportsFailures) {
    LoopbackServer server;
    server.Answer("/page", Response("200 OK", "", "Текущая версия 1.4.2"));
    server.Answer("/moved", Response("302 Found", "Location: /page\r\n", ""));
    server.Answer("/missing", Response("404 Not Found", "", "no"));
    server.Answer("/escape", Response("302 Found", "Location: file:///etc/passwd\r\n", ""));

    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {"/page", true, 200, "Текущая версия 1.4.2"},
        {"/moved", true, 200, "Текущая версия 1.4.2"},
        {"/missing", false, 404, "no"},
        {"/escape", false, 302, ""},  // a redirect off the web is not followed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(server, server.Url(c.path), 5);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->ok, c.ok);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body, c.body);
        // The error text is empty exactly when ok is set. A 404 therefore carries an error,
        // although its status and body are still handed over.
        EXPECT_EQ(response->error.empty(), c.ok) << response->error;
    }
}

// A body is whole only when it is as long as announced; a length that is no number of bytes (one
// past 64 bits, or none) announces nothing a body could match.
TEST(HttpClientTest, ABodyShorterThanAnnouncedOrALengthThatIsNoNumberIsAFailure) {
    LoopbackServer server;
    // The header is written by hand so that the announced length can disagree with the body.
    // Closing the connection ends a short body at once: with 10 announced and 5 sent, the client
    // sees the end instead of waiting for the rest.
    const auto raw = [](const std::string& length, const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\nConnection: close\r\n\r\n" + body;
    };
    server.Answer("/huge", raw("99999999999999999999999", "hello"));
    server.Answer("/short", raw("10", "hello"));
    server.Answer("/words", raw("five", "hello"));
    server.Answer("/exact", raw("5", "hello"));
    struct Case {
        const char* path;
        const char* says;  // empty when the response is whole
    } cases[] = {
        {"/huge", "the Content-Length \"99999999999999999999999\" is not a number of bytes"},
        {"/short", "the body ended after 5 of the 10 bytes announced"},
        {"/words", "Content-Length"},
        {"/exact", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(server, server.Url(c.path), 5);
        ASSERT_TRUE(response.has_value());
        // The expected text also tells the outcome: an empty one stands for a whole response, any
        // other for a failure.
        EXPECT_EQ(response->ok, *c.says == '\0') << response->error;
        if (*c.says) {
            EXPECT_NE(response->error.find(c.says), std::string::npos) << response->error;
            // The five bytes that did arrive are dropped, so a caller cannot take a partial body
            // for the page.
            EXPECT_EQ(response->body, "");
        } else {
            EXPECT_EQ(response->body, "hello");
        }
    }
}

// Neither a long body nor a small one that inflates when decoded is held past the cap, and no frame
// waits on it: a Poll() that took a second would have stalled the game visibly.
TEST(HttpClientTest, ABodyPastTheCapEndsTheRequestWithoutHoldingIt) {
    LoopbackServer server;
    // Exactly the cap still passes; "/long" adds a single byte to it and must fail, which pins the
    // limit from both sides.
    const std::string fits(HttpClient::kMaxBodyBytes, 'a');
    server.Answer("/fits", Response("200 OK", "", fits));
    server.Answer("/long", Response("200 OK", "", fits + "b"));
    // Deflate shrinks a run of zeros about a thousandfold, so these 256 MB travel as a few hundred
    // KB. A check of the received bytes alone could miss them; the decoded size has to be counted.
    const std::string bomb = Gzipped(std::string(256 * 1024 * 1024, '\0'));
    server.Answer("/bomb", Response("200 OK", "Content-Encoding: gzip\r\n", bomb));

    const auto fitting = Fetch(server, server.Url("/fits"), 10);
    ASSERT_TRUE(fitting.has_value());
    EXPECT_TRUE(fitting->ok) << fitting->error;
    EXPECT_EQ(fitting->body.size(), fits.size());
    for (const char* path : {"/long", "/bomb"}) {
        SCOPED_TRACE(path);
        Clock::duration longestPoll{};
        // The loop may run for 20 seconds, longer than the request's own 10, so a stalled request
        // would come back as a timeout error rather than as no response.
        const auto response = Fetch(server, server.Url(path), 10, std::chrono::seconds(20), &longestPoll);
        ASSERT_TRUE(response.has_value());
        EXPECT_FALSE(response->ok);
        EXPECT_TRUE(response->body.empty());
        EXPECT_NE(response->error.find("larger than"), std::string::npos) << response->error;
        EXPECT_LT(longestPoll, std::chrono::seconds(1));
    }
}

TEST(HttpClientTest, ASecurePageIsNeverRedirectedToPlainHttp) {
    test::TlsServer secure;
    if (!secure.running()) GTEST_SKIP() << "needs the openssl command";
    LoopbackServer plain;
    // The plain server would answer this page with 200, so following the redirect by mistake would
    // show up in both the status and the body.
    plain.Answer("/page", Response("200 OK", "", "in the clear"));
    // HTTP/1.0 without a Content-Length lets the body end where the connection closes.
    secure.Answer("page", "HTTP/1.0 200 OK\r\n\r\nsecret");
    secure.Answer("to-plain", "HTTP/1.0 302 Found\r\nLocation: " + plain.Url("/page") + "\r\n\r\n");
    secure.Answer("to-secure", "HTTP/1.0 302 Found\r\nLocation: " + secure.Url("page") + "\r\n\r\n");

    // This redirect stays on https and has to work first. It shows that the test's authorities are
    // accepted and redirects are followed, so the refusal below can only come from the change to
    // plain http.
    const auto followed =
        Fetch(plain, secure.Url("to-secure"), 5, std::chrono::seconds(10), nullptr, secure.Authorities());
    ASSERT_TRUE(followed.has_value());
    EXPECT_TRUE(followed->ok) << followed->error;
    EXPECT_EQ(followed->body, "secret");

    const auto refused =
        Fetch(plain, secure.Url("to-plain"), 5, std::chrono::seconds(10), nullptr, secure.Authorities());
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->ok);
    // The caller gets the redirect's own status, with nothing fetched from its target.
    EXPECT_EQ(refused->status, 302);
    EXPECT_EQ(refused->body, "");
}

TEST(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server;  // "/silent" has no answer
    // The request gives up after 0.2 seconds while Fetch keeps polling for up to 10, so an empty
    // result means the client's timeout did not work.
    const auto response = Fetch(server, server.Url("/silent"), 0.2);
    ASSERT_TRUE(response.has_value()) << "the timeout never fired";
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
}

TEST(HttpClientTest, ACallbackMayStartTheNextRequest) {
    HttpClient client;
    std::vector<std::string> errors;
    client.Get("ftp://a", [&](const HttpResponse& first) {
        errors.push_back(first.error);
        // This Get runs inside Poll, while the client is still delivering the first result, so
        // taking on a new request must not disturb that delivery.
        client.Get("ftp://b", [&](const HttpResponse& second) { errors.push_back(second.error); });
    });
    client.Poll();
    // The refused second request waits for the next Poll. Delivering it in the same one would let
    // a callback that always starts another request keep a frame from ending.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(client.Pending(), 1);
    client.Poll();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("ftp://b"), std::string::npos);
}

}  // namespace
}  // namespace rb
