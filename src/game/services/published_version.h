#pragma once
// Reading the newest published version out of an app store's details page.
#include <optional>
#include <string>
#include <string_view>

namespace rb {

// The page's text right before the version; it ends with the version's first digit.
inline constexpr std::string_view kVersionMarker = "null,[[[\"1";

// The version after the marker, its leading "1" restored; none when the marker is missing, sits
// at the very start of the text, or no double quote closes the version.
std::optional<std::string> PublishedVersion(std::string_view page);

// The details page of com.<company>.<game> on the store at `site`; the names are percent-encoded,
// so a setting cannot change where the request goes.
std::string DetailsPageUrl(std::string_view site, std::string_view companyName, std::string_view gameName);

}  // namespace rb
