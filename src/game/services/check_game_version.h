#pragma once
// Compares the running version with the newest one the app store's page names, once per start.
// The page is fetched on the polled HTTP client, so no frame waits for it, and only over HTTPS
// with the peer verified (the client keeps redirects on HTTPS, caps the body and the time);
// nothing is downloaded or installed on a mismatch, the menu only shows a small notice.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rb {

class HttpClient;
struct HttpResponse;

class CheckGameVersion : public Component {
public:
    static constexpr const char* kNotFoundLine = "не нашел версию игры";
    static constexpr double kTimeoutSeconds = 15;

    // The store's site, an https:// address; empty turns the check off.
    std::string pageAddress;
    // PEM file of the authorities trusted for the page; empty: the system's.
    std::string authorityBundle;
    double timeoutSeconds = kTimeoutSeconds;
    std::string companyName;
    std::string gameName;
    // The version this build runs as; the build's own unless set.
    std::string runningVersion;
    // Raised at most once per start.
    Event<> versionNotMatch;

    // Set once the page named another version than the running one.
    bool newVersionNotice = false;
    // What the page named; empty until then.
    std::string publishedVersion;

    CheckGameVersion();
    ~CheckGameVersion() override;

    void Start() override;
    void Update() override;
    bool Checking() const;

private:
    void Page_Loaded(const HttpResponse& response);

    std::unique_ptr<HttpClient> http_;
};

}  // namespace rb
