/*
 * Plays canned responses to clients that connect over 127.0.0.1. A test registers raw responses by
 * path with Answer(), often built by Response(), points its client at Url(), then calls Serve()
 * repeatedly. Each call accepts waiting clients, reads what has arrived and writes what the
 * sockets take, so a single exchange may need several calls.
 */
#pragma once
// A one-threaded HTTP server on a loopback port for tests of web requests.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace rb::test {

// Moved on by Serve() between client polls.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment would never reach it
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so the kernel picks a free one; getsockname() reads it back
        // for Url().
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
        // Both the listener and the accepted sockets are non-blocking, so these loops end when
        // nothing is waiting instead of stalling the test.
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            connections_.push_back({fd, {}});
        for (auto& c : connections_) {
            char buffer[2048];
            for (ssize_t n; (n = read(c.fd, buffer, sizeof buffer)) > 0;) c.request.append(buffer, n);
            if (c.answered || c.request.find("\r\n\r\n") == std::string::npos) continue;
            // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, giving "/a"; a query
            // string would be part of the key.
            const size_t start = c.request.find(' ') + 1;
            const auto found = responses_.find(c.request.substr(start, c.request.find(' ', start) - start));
            if (found == responses_.end()) continue;
            c.unsent = found->second;
            c.answered = true;
        }
        for (auto& c : connections_) {
            if (c.unsent.empty()) continue;
            // A short write leaves the rest in unsent for the next Serve().
            const ssize_t n = write(c.fd, c.unsent.data(), c.unsent.size());
            if (n > 0) c.unsent.erase(0, static_cast<size_t>(n));
            if (c.unsent.empty()) shutdown(c.fd, SHUT_WR);
        }
    }

private:
    struct Connection {
        int fd;
        std::string request;
        std::string unsent;
        bool answered = false;
    };
    int listener_ = -1;
    int port_ = 0;
    std::map<std::string, std::string> responses_;
    std::vector<Connection> connections_;
};

// Each line in headers must end with its own "\r\n", since the one added after them forms the
// blank line before the body.
inline std::string Response(const std::string& statusLine, const std::string& headers,
                            const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

}  // namespace rb::test
