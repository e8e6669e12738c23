#include "engine/platform/http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

namespace rb {
namespace {

TEST(HttpClientTest, OnlyAbsoluteHttpAndHttpsUrlsWithAHostAreFetched) {
    for (const char* url :
         {"https://example.com/app?id=1&hl=en", "http://127.0.0.1:8080/", "HTTPS://Example.com"})
        EXPECT_EQ(HttpClient::CheckUrl(url), "") << url;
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
    EXPECT_EQ(client.Pending(), 1);
    client.Poll();
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.Pending(), 0);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.status, 0);
    EXPECT_NE(got.error.find("http"), std::string::npos) << got.error;
}

// A one-threaded HTTP server on a loopback port, moved on by Serve() between client polls.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment would never reach it
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        for (const auto& c : connections_) close(c.fd);
        close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The raw response for a path; paths without one are held open and never answered.
    void Answer(const std::string& path, const std::string& response) { responses_[path] = response; }

    void Serve() {
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            connections_.push_back({fd, {}});
        for (auto& c : connections_) {
            char buffer[2048];
            for (ssize_t n; (n = read(c.fd, buffer, sizeof buffer)) > 0;) c.request.append(buffer, n);
            if (c.answered || c.request.find("\r\n\r\n") == std::string::npos) continue;
            const size_t start = c.request.find(' ') + 1;
            const auto found = responses_.find(c.request.substr(start, c.request.find(' ', start) - start));
            if (found == responses_.end()) continue;
            (void)!write(c.fd, found->second.data(), found->second.size());
            shutdown(c.fd, SHUT_WR);
            c.answered = true;
        }
    }

private:
    struct Connection {
        int fd;
        std::string request;
        bool answered = false;
    };
    int listener_ = -1;
    int port_ = 0;
    std::map<std::string, std::string> responses_;
    std::vector<Connection> connections_;
};

std::string Response(const std::string& statusLine, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Polls like frames do until the request ends; nullopt if it never does within `limit`.
std::optional<HttpResponse> Fetch(LoopbackServer& server, const std::string& url, double timeoutSeconds,
                                  std::chrono::seconds limit = std::chrono::seconds(10)) {
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(
        url, [&](const HttpResponse& r) { result = r; }, timeoutSeconds);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!result && std::chrono::steady_clock::now() < end) {
        server.Serve();
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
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
        EXPECT_EQ(response->error.empty(), c.ok) << response->error;
    }
}

TEST(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server;  // "/silent" has no answer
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
        client.Get("ftp://b", [&](const HttpResponse& second) { errors.push_back(second.error); });
    });
    client.Poll();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(client.Pending(), 1);
    client.Poll();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("ftp://b"), std::string::npos);
}

}  // namespace
}  // namespace rb
