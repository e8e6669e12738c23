/*
 * Loads JSON assets through a size-bounded read and a parse that also limits nesting depth and
 * number size. Loading by path reads the text and hands it to ParseJsonAsset, which works on text
 * alone; the overload with checks then runs them on the finished document. A failed read, bad
 * syntax, excess depth and an oversized number each become a std::runtime_error naming the asset.
 */
#include "content/assets/asset_loader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/text_excerpt.h"
#include "engine/json/json.h"
#include "engine/platform/assets_folder.h"
#include "engine/platform/bounded_file.h"

namespace rb {

std::string AssetPath(std::string_view relativePath) {
    std::string path = AssetsFolder();
    path += '/';
    path += relativePath;
    return path;
}

nlohmann::json LoadJsonAsset(std::string_view relativePath) {
    std::string path = AssetPath(relativePath);
    std::string refusal;
    const std::optional<std::string> text = ReadBoundedFile(path, FileLimits::kAsset, refusal);
    if (!text) throw std::runtime_error(fmt::format("asset {0} {1}", path, refusal));
    return ParseJsonAsset(*text, path);
}

namespace {

// Thrown from the parser callback to abandon the parse at once; ParseJsonAsset catches it, so it
// never leaves this file.
struct NumberTooLarge {};

constexpr std::size_t kShownErrorLength = 160;

// Readers take numbers as int or float; beyond an int's range either conversion is undefined.
bool FitsAnInt(const nlohmann::json& number) {
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values. 2147483647 passes here and 2147483648 does not.
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargest);
    if (number.is_number_integer()) {
        const std::int64_t value = number.get<std::int64_t>();
        // The range is symmetric, so -2147483648 is refused although an int could hold it.
        return value >= -kLargest && value <= kLargest;
    }
    return std::fabs(number.get<double>()) <= static_cast<double>(kLargest);
}

}  // namespace

nlohmann::json ParseJsonAsset(std::string_view text, const std::string& name) {
    const auto depthLimit = DepthLimit<nlohmann::json>(Json::kMaxDepth);
    const nlohmann::json::parser_callback_t check =
        [&depthLimit](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            // Only value events carry a finished scalar; numbers inside arrays and objects arrive
            // here one by one.
            if (event == nlohmann::json::parse_event_t::value && parsed.is_number() && !FitsAnInt(parsed))
                throw NumberTooLarge{};
            return depthLimit(depth, event, parsed);
        };
    try {
        return nlohmann::json::parse(text, check, true, true);
    } catch (const nlohmann::json::exception& e) {
        // The parser quotes the token it stopped at, which can be most of the text.
        throw std::runtime_error(fmt::format("asset {0}: {1}", name, Excerpt(e.what(), kShownErrorLength)));
    } catch (const JsonTooDeep&) {
        throw std::runtime_error(
            fmt::format("asset {0}: nested deeper than {1} levels", name, Json::kMaxDepth));
    } catch (const NumberTooLarge&) {
        throw std::runtime_error(fmt::format("asset {0}: a number beyond what an int holds", name));
    }
}

nlohmann::json LoadJsonAsset(std::string_view relativePath, const std::vector<TunableCheck>& checks) {
    nlohmann::json document = LoadJsonAsset(relativePath);
    ApplyTunableChecks(document, relativePath, checks);
    return document;
}

}  // namespace rb
