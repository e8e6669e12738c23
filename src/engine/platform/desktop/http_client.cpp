#include "engine/platform/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text_excerpt.h"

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

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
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
    // The length the last response announced, so that a body cut short is not taken for the whole.
    std::optional<std::uint64_t> announced;
    std::string badLength;  // a Content-Length that is not a number of bytes, as the server sent it
    bool chunked = false;   // the length then comes with the chunks, and Content-Length is ignored
    char error[CURL_ERROR_SIZE] = {};
    ~Transfer() { curl_easy_cleanup(easy); }

    // One header line; a status line starts the headers of the next response (after a redirect).
    static size_t Header(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        if (line.substr(0, 5) == "HTTP/") {
            transfer->announced.reset();
            transfer->badLength.clear();
            transfer->chunked = false;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return line.size();
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameLetters(name, "Transfer-Encoding")) transfer->chunked = true;
        if (!SameLetters(name, "Content-Length")) return line.size();
        std::uint64_t length = 0;
        const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), length);
        // Digits only, within 64 bits, and the same in every copy of the header.
        if (value.empty() || fault != std::errc() || end != value.data() + value.size() ||
            (transfer->announced && *transfer->announced != length))
            transfer->badLength = Excerpt(value);
        else
            transfer->announced = length;
        return line.size();
    }

    // Why a transfer libcurl finished is still no whole response; empty when it is one.
    std::string Incomplete() const {
        if (!badLength.empty())
            return fmt::format("the Content-Length \"{0}\" is not a number of bytes", badLength);
        if (!announced || chunked) return {};
        curl_off_t received = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        if (static_cast<std::uint64_t>(received) >= *announced) return {};
        return fmt::format("the body ended after {0} of the {1} bytes announced", received, *announced);
    }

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
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, timeoutSeconds) * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ragbrawl/" RAGBRAWL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadPieceBytes);
    if (authorities_->store) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, Authorities::UseStore);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, authorities_.get());
    }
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
            // libcurl takes a length past 64 bits for none at all and reads on to the close.
            const bool ended = result == CURLE_OK || result == CURLE_PARTIAL_FILE;
            const std::string incomplete = ended ? transfer->Incomplete() : std::string();
            response.ok =
                result == CURLE_OK && incomplete.empty() && response.status >= 200 && response.status < 300;
            if (transfer->tooLarge || !incomplete.empty())
                transfer->body.clear();  // part of a body is no body
            if (transfer->tooLarge)
                response.error = fmt::format("the body is larger than {0} bytes", kMaxBodyBytes);
            else if (!incomplete.empty())
                response.error = incomplete;
            else if (result != CURLE_OK)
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

// Refused requests count too, since their callbacks wait for the next Poll().
int HttpClient::Pending() const {
    return static_cast<int>(running_.size() + refused_.size());
}

}  // namespace rb
