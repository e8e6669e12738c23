/*
 * Cuts the version out of the store page by plain text search, without parsing the page, and
 * builds the address of that page.
 */
#include "game/services/published_version.h"

#include <fmt/format.h>

namespace rb {

std::optional<std::string> PublishedVersion(std::string_view page) {
    const size_t marker = page.find(kVersionMarker);
    if (marker == std::string_view::npos || marker == 0) return std::nullopt;
    // The marker swallows the version's first digit: for null,[[["1.42" the cut starts at ".42",
    // and the "1" is put back in the result.
    const size_t start = marker + kVersionMarker.size();
    const size_t end = page.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return "1" + std::string(page.substr(start, end - start));
}

namespace {

std::string PercentEncoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A plain char may be negative for non-ASCII bytes; as unsigned, each gives exactly two
        // hex digits, and "/" becomes %2F.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~')
            out += c;
        else
            out += fmt::format("%{0:02X}", byte);
    }
    return out;
}

}  // namespace

std::string DetailsPageUrl(std::string_view site, std::string_view companyName, std::string_view gameName) {
    while (!site.empty() && site.back() == '/') site.remove_suffix(1);
    return fmt::format("{0}/store/apps/details?id=com.{1}.{2}", site, PercentEncoded(companyName),
                       PercentEncoded(gameName));
}

}  // namespace rb
