/*
 * Drives GET requests over one libcurl multi handle. Get() refuses a bad URL or wraps a new easy
 * handle in a Transfer and adds it to the multi handle; Poll() then moves the transfers on,
 * Append() gathers their bodies, and ended ones become an HttpResponse. Requests that cannot start
 * wait in refused_ and also leave through Poll(), so done never runs inside Get(). The raw
 * Transfer pointers given to libcurl stay valid because running_ owns each object by unique_ptr
 * until its handle has left the multi handle.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>

#include "engine/core/log.h"

namespace rb {

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// libcurl reads and decodes in pieces of this size; smaller pieces make each Poll() shorter.
constexpr long kReadPieceBytes = 16 * 1024;

// The static runs the global set-up once per process however many clients are made. Its result is
// kept, so each later client logs the failure again.
void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("libcurl could not be initialised; web requests will fail");
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsHttps(const std::string& url) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    const bool https = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                       curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                       std::string_view(scheme) == "https";
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return https;
}

}  // namespace

// The certificates of the trusted authorities, read once when the client is made rather than inside
// the Poll() that makes the first secure connection.
struct HttpClient::Authorities {
    // Stays null when libcurl is to use its own certificates; Get() installs UseStore() only when
    // it is set.
    X509_STORE* store = nullptr;

    explicit Authorities(const std::string& bundle) {
        // Only OpenSSL contexts can take a store made here; any other backend reads its own.
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        if (!info->ssl_version || !StartsWith(info->ssl_version, "OpenSSL")) return;
        std::string file = bundle;
        if (file.empty()) {  // the bundle libcurl itself would read
            CURL* probe = curl_easy_init();
            char* path = nullptr;
            // The path belongs to the probe handle, so it is copied before the clean-up.
            if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &path) == CURLE_OK && path) file = path;
            curl_easy_cleanup(probe);
            if (file.empty()) return;
        }
        store = X509_STORE_new();
        // After a failed load the store stays set, so Get() still installs it in place of
        // libcurl's own bundle.
        if (X509_STORE_load_file(store, file.c_str()) != 1)
            Log::Error("Cannot read the certificates in {0}; secure requests will fail", file);
    }
    ~Authorities() { X509_STORE_free(store); }

    static CURLcode UseStore(CURL*, void* context, void* authorities) {
        X509_STORE* preloaded = static_cast<Authorities*>(authorities)->store;
        // set1 takes a reference of its own, so the TLS contexts share one store and freeing a
        // context leaves it alive for the next.
        SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(context), preloaded);
        return CURLE_OK;
    }
};

struct HttpClient::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

struct HttpClient::Transfer {
    CURL* easy = curl_easy_init();
    Callback done;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    ~Transfer() { curl_easy_cleanup(easy); }

    // libcurl hands over the body after decoding, so a small compressed body that inflates past
    // the cap is stopped at the cap.
    static size_t Append(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // A body of exactly kMaxBodyBytes (2,097,152) passes. With 2,090,000 bytes held, a piece
        // of 16,384 would make 2,106,384, so none of that piece is kept. The flag tells Poll() why
        // libcurl then reports a write error.
        if (transfer->body.size() + bytes > kMaxBodyBytes) {
            transfer->tooLarge = true;
            return 0;  // ends the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(const std::string& authorityBundle) {
    InitCurlOnce();
    multi_ = std::make_unique<Multi>();
    authorities_ = std::make_unique<Authorities>(authorityBundle);
}

HttpClient::~HttpClient() {
    // Easy handles must be out of the multi handle before either is cleaned up. The members go in
    // reverse order of declaration, so running_ is destroyed before authorities_ and multi_.
    for (const auto& transfer : running_) curl_multi_remove_handle(multi_->handle, transfer->easy);
}

std::string HttpClient::CheckUrl(const std::string& url) {
    // c_str() ends at the first NUL for libcurl, which would check and fetch only the part before
    // it.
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
    // Both pointers are null unless libcurl filled them, and curl_free() accepts null, so every
    // branch shares this clean-up.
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
    // A page asked for securely is never handed over in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes 0 as no limit, so zero and negative times become 1 ms; the default of 15
    // seconds becomes 15000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, timeoutSeconds) * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ragbrawl/" RAGBRAWL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadPieceBytes);
    if (authorities_->store) {
        // With both cleared, libcurl loads no bundle of its own for the connection; UseStore()
        // supplies the certificates.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, Authorities::UseStore);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, authorities_.get());
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // On failure the Transfer is destroyed at the return and cleans up its easy handle; only the
    // callback lives on in refused_.
    if (const CURLMcode rc = curl_multi_add_handle(multi_->handle, easy); rc != CURLM_OK) {
        refused_.push_back({std::move(transfer->done), HttpResponse{.error = curl_multi_strerror(rc)}});
        return;
    }
    running_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    std::vector<std::pair<Callback, HttpResponse>> finished;
    // Taking the list first leaves refused_ empty for the callbacks: a bad URL requested from one
    // waits for the next Poll() instead of growing the list being walked.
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
            // Copied out because removing the easy handle below invalidates the message.
            const CURLcode result = message->data.result;
            // A 404 that arrived whole has result CURLE_OK but ok false; its error is "HTTP status
            // 404" and its body is still handed over.
            response.ok = result == CURLE_OK && response.status >= 200 && response.status < 300;
            if (transfer->tooLarge) transfer->body.clear();  // part of a body is no body
            if (transfer->tooLarge)
                response.error = fmt::format("the body is larger than {0} bytes", kMaxBodyBytes);
            else if (result != CURLE_OK)
                response.error = *transfer->error ? transfer->error : curl_easy_strerror(result);
            else if (!response.ok)
                response.error = fmt::format("HTTP status {0}", response.status);
            response.body = std::move(transfer->body);
            // The order matters: the handle leaves the multi handle, the callback moves out, and
            // only then does erase() destroy the Transfer that owned both.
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

// Refused requests count too, since their callbacks wait for the next Poll().
int HttpClient::Pending() const {
    return static_cast<int>(running_.size() + refused_.size());
}

}  // namespace rb
