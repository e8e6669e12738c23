#include "engine/platform/http_client.h"

namespace rb {

// The web build makes no requests of its own: a page may only reach servers that allow it, and
// nothing in the game needs one there. Every request is answered as refused.
namespace {
constexpr const char* kNoHttp = "the web build makes no HTTP requests";
}

struct HttpClient::Multi {};
struct HttpClient::Transfer {};
struct HttpClient::Authorities {};

HttpClient::HttpClient(const std::string&) {}
HttpClient::~HttpClient() = default;

std::string HttpClient::CheckUrl(const std::string&) {
    return kNoHttp;
}

void HttpClient::Get(const std::string& url, Callback done, double) {
    refused_.push_back({std::move(done), HttpResponse{.error = "refused " + url + ": " + kNoHttp}});
}

void HttpClient::Poll() {
    std::vector<std::pair<Callback, HttpResponse>> finished;
    finished.swap(refused_);
    for (auto& entry : finished)
        if (entry.first) entry.first(entry.second);
}

int HttpClient::Pending() const {
    return static_cast<int>(refused_.size());
}

}  // namespace rb
