#pragma once
// `openssl s_server` on a loopback port with a certificate made for 127.0.0.1, for tests of
// requests that must go over TLS. Either it serves the files of its folder, each a whole HTTP
// response (Answer), or it relays to each connection what a shell command writes, as it writes it
// (a slow drip).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"

extern char** environ;

namespace rb::test {

class TlsServer {
public:
    // Empty `feeder`: files of the folder; otherwise the command's output to the one connection.
    explicit TlsServer(const std::string& feeder = {}) {
        const std::string dir = folder_.path().string();
        const int made =
            std::system(("cd " + dir +
                         " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                         "-nodes -keyout key.pem -out cert.pem -days 1 -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1")
                            .c_str());
        if (made != 0) return;
        port_ = FreePort();
        const std::string server = "openssl s_server -quiet -accept 127.0.0.1:" + std::to_string(port_) +
                                   " -cert cert.pem -key key.pem";
        const std::string command =
            "cd " + dir + " && " +
            (feeder.empty() ? "exec " + server + " -HTTP" : "(" + feeder + ") | " + server + " -naccept 1") +
            " >/dev/null 2>&1";
        char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command.c_str()),
                        nullptr};
        // A group of its own, so the feeder goes with the server.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        if (posix_spawnp(&pid_, "sh", nullptr, &attributes, argv, environ) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        for (int i = 0; i < 500 && pid_ > 0 && !Accepts(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~TlsServer() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    // A relaying server accepts only its one connection: ask before connecting, not after.
    bool running() const { return pid_ > 0 && port_ > 0; }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    std::string Authorities() const { return (folder_.path() / "cert.pem").string(); }
    // The response to a request for `path` (folders made as needed).
    void Answer(const std::string& path, const std::string& response) {
        const auto file = folder_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << response;
    }

private:
    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }
    // Whether the port listens, seen from /proc rather than by connecting, which a relaying
    // server would take as its one connection.
    bool Accepts() const {
        std::ifstream table("/proc/net/tcp");
        char port[8];
        std::snprintf(port, sizeof port, ":%04X", port_);
        for (std::string line; std::getline(table, line);)
            if (line.find(std::string("0100007F") + port) != std::string::npos &&
                line.find(" 0A ") != std::string::npos)
                return true;
        return false;
    }

    TempFolder folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace rb::test
