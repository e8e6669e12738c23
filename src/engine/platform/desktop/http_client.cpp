#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace rb {

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;

void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("libcurl could not be initialised; web requests will fail");
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

struct HttpClient::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

struct HttpClient::Transfer {
    CURL* easy = curl_easy_init();
    Callback done;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
    ~Transfer() { curl_easy_cleanup(easy); }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    multi_ = std::make_unique<Multi>();
}

HttpClient::~HttpClient() {
    for (const auto& transfer : running_) curl_multi_remove_handle(multi_->handle, transfer->easy);
}

std::string HttpClient::CheckUrl(const std::string& url) {
    if (url.find('\0') != std::string::npos) return "the URL holds a NUL character";
    CURLU* parsed = curl_url();
    std::string why;
    char* scheme = nullptr;
    char* host = nullptr;
    // No scheme is guessed: "example.com/page" is refused rather than fetched over plain http.
    if (const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        why = curl_url_strerror(rc);
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        why = "only http and https URLs are fetched";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || *host == '\0') {
        why = "the URL has no host";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return why;
}

void HttpClient::Get(const std::string& url, Callback done, double timeoutSeconds) {
    if (std::string why = CheckUrl(url); !why.empty()) {
        refused_.push_back({std::move(done), HttpResponse{.error = "refused " + url + ": " + why}});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    transfer->done = std::move(done);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, timeoutSeconds) * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ragbrawl/" RAGBRAWL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (const CURLMcode rc = curl_multi_add_handle(multi_->handle, easy); rc != CURLM_OK) {
        refused_.push_back({std::move(transfer->done), HttpResponse{.error = curl_multi_strerror(rc)}});
        return;
    }
    running_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    std::vector<std::pair<Callback, HttpResponse>> finished;
    finished.swap(refused_);
    if (!running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi_->handle, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            HttpResponse response;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            const CURLcode result = message->data.result;
            response.ok = result == CURLE_OK && response.status >= 200 && response.status < 300;
            if (result != CURLE_OK)
                response.error = *transfer->error ? transfer->error : curl_easy_strerror(result);
            else if (!response.ok)
                response.error = fmt::format("HTTP status {0}", response.status);
            response.body = std::move(transfer->body);
            curl_multi_remove_handle(multi_->handle, transfer->easy);
            finished.push_back({std::move(transfer->done), std::move(response)});
            running_.erase(std::find_if(running_.begin(), running_.end(),
                                        [&](const auto& running) { return running.get() == transfer; }));
        }
    }
    // Callbacks run last, so that one starting a request sees a consistent client.
    for (auto& [done, response] : finished)
        if (done) done(response);
}

int HttpClient::Pending() const {
    return static_cast<int>(running_.size() + refused_.size());
}

}  // namespace rb
