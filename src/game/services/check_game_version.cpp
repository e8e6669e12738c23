/*
 * Start() settles the configuration and sends a single page request, Update() polls the client,
 * and the answer ends in Page_Loaded(), which compares versions and raises the event. When the
 * check is off, http_ stays null, which is what Update() and Checking() test for.
 */
#include "game/services/check_game_version.h"

#include <cctype>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/system_info.h"
#include "game/services/published_version.h"

namespace rb {

namespace {

bool IsHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and unique_ptr needs the complete type to delete it.
CheckGameVersion::CheckGameVersion() = default;
CheckGameVersion::~CheckGameVersion() = default;

void CheckGameVersion::Start() {
    if (runningVersion.empty()) runningVersion = std::string(SystemInfo::version());
    if (pageAddress.empty()) {
        Log::Debug("The version check is off: no store page address is set");
        return;
    }
    const std::string url = DetailsPageUrl(pageAddress, companyName, gameName);
    if (!IsHttps(url)) {
        Log::Warning("The version check is off: the store page address \"{0}\" is not an https:// address",
                     pageAddress);
        return;
    }
    http_ = std::make_unique<HttpClient>(authorityBundle);
    http_->Get(
        url, [this](const HttpResponse& response) { Page_Loaded(response); }, timeoutSeconds);
}

void CheckGameVersion::Update() {
    if (http_) http_->Poll();
}

bool CheckGameVersion::Checking() const {
    return http_ && http_->Pending() > 0;
}

void CheckGameVersion::Page_Loaded(const HttpResponse& response) {
    const std::optional<std::string> version = response.ok ? PublishedVersion(response.body) : std::nullopt;
    if (!version) {
        if (!response.ok) Log::Debug("The store page could not be fetched: {0}", response.error);
        Log::Debug(kNotFoundLine);
        return;
    }
    publishedVersion = *version;
    // Plain text inequality, not an ordering: running "1.10" against a published "1.9" also counts
    // as a mismatch.
    if (publishedVersion == runningVersion) return;
    Log::Debug("The store names version {0}, this is {1}", publishedVersion, runningVersion);
    // Set before the event goes out, so listeners already see the notice and publishedVersion.
    newVersionNotice = true;
    versionNotMatch.Invoke();
}

}  // namespace rb
