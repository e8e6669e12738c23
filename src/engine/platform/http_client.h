#pragma once
// HTTP and HTTPS GET requests on libcurl's multi interface. Nothing runs in the background: the
// owner calls Poll() once per frame, which moves every transfer on and delivers finished ones. A
// body is held only up to kMaxBodyBytes (counted decoded), so that no server can make a Poll()
// long or the process large.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rb {

struct HttpResponse {
    bool ok = false;  // the transfer completed with a 2xx status
    long status = 0;  // HTTP status of the last response; 0 when none arrived
    std::string body;
    std::string error;  // why it failed; empty when ok
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr double kDefaultTimeoutSeconds = 15;
    static constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;

    // Reads the trusted authorities' certificates at once: from `authorityBundle` (a PEM file),
    // or when empty from the system's bundle.
    explicit HttpClient(const std::string& authorityBundle = {});
    // Abandons unfinished requests without calling them back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url`. `done` runs exactly once, from a later Poll(), also when the URL is
    // refused (see CheckUrl), the transfer fails, the body passes kMaxBodyBytes, or it takes longer
    // than `timeoutSeconds`. Redirects are followed to http and https URLs only, and from an https
    // URL to https URLs only.
    void Get(const std::string& url, Callback done, double timeoutSeconds = kDefaultTimeoutSeconds);
    // Moves transfers on without blocking and runs the callbacks of those that ended. A callback
    // may start new requests; it must not destroy the client.
    void Poll();
    // Requests whose callback has not run yet.
    int Pending() const;

    // Empty when `url` is an absolute http or https URL with a host; otherwise why it is refused.
    static std::string CheckUrl(const std::string& url);

private:
    struct Transfer;
    struct Multi;
    struct Authorities;

    std::unique_ptr<Multi> multi_;
    std::unique_ptr<Authorities> authorities_;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::pair<Callback, HttpResponse>> refused_;  // delivered by the next Poll()
};

}  // namespace rb
