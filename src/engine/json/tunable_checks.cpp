/*
 * Splits each check's path into segments and walks the JSON document along them, fanning out at
 * every '*'. Numbers found at the end are tested against the rule; a refused one is logged, then
 * overwritten with the fallback or reported upward by a true result, which the nearest '*' loop
 * turns into an erase. Checks run in order on the same document, so a later one sees what earlier
 * ones replaced or dropped.
 */
#include "engine/json/tunable_checks.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>

#include "engine/core/contract.h"
#include "engine/core/log.h"

namespace rb {

namespace {

// One leading '/' is ignored, so "/a/b" and "a/b" both give a, b. An empty path or a trailing '/'
// yields an empty segment, which matches only a member with an empty name.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    size_t start = path.empty() || path[0] != '/' ? 0 : 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

bool IsIndex(const std::string& segment) {
    return !segment.empty() && segment.find_first_not_of("0123456789") == std::string::npos;
}

// Serves one check and keeps only a view of the file name and a reference to the check, so both
// must outlive it.
class Checker {
public:
    Checker(std::string_view file, const TunableCheck& check) : file_(file), check_(check) {}

    // True when `node` must be dropped from the '*' above it.
    bool Walk(nlohmann::json& node, const std::vector<std::string>& segments, size_t at,
              const std::string& field) {
        if (at == segments.size()) return CheckValue(node, field);
        const std::string& segment = segments[at];
        if (segment == "*") {
            // The inner '*' does its own erasing, so false is returned and an outer '*' keeps its
            // entry.
            WalkEvery(node, segments, at + 1, field);
            return false;
        }
        if (node.is_object() && node.contains(segment))
            return Walk(node[segment], segments, at + 1, field + (field.empty() ? "" : ".") + segment);
        // Digits count as an index only on an array; on an object the same segment is a member
        // name.
        if (node.is_array() && IsIndex(segment) && std::stoul(segment) < node.size())
            return Walk(node[std::stoul(segment)], segments, at + 1, field + "[" + segment + "]");
        return false;
    }

    int refused = 0;

private:
    void WalkEvery(nlohmann::json& node, const std::vector<std::string>& segments, size_t at,
                   const std::string& field) {
        if (node.is_array()) {
            std::vector<size_t> dropped;
            for (size_t i = 0; i < node.size(); ++i)
                if (Walk(node[i], segments, at, field + "[" + std::to_string(i) + "]")) dropped.push_back(i);
            // Erasing from the back keeps the remaining indexes right: with 1 and 3 dropped, 3
            // goes first and 1 still names the same element.
            for (size_t i = dropped.size(); i-- > 0;) node.erase(dropped[i]);
        } else if (node.is_object()) {
            std::vector<std::string> dropped;
            // Keys are collected first because erasing during the loop would invalidate its
            // iterator.
            for (auto& [key, value] : node.items())
                if (Walk(value, segments, at, field + (field.empty() ? "" : ".") + key))
                    dropped.push_back(key);
            for (const std::string& key : dropped) node.erase(key);
        }
    }

    // An array's numbers are checked one by one: a pair such as a position, or a curve's key.
    bool CheckValue(nlohmann::json& value, const std::string& field) {
        if (value.is_array()) {
            // Without a fallback the first bad number condemns the whole array and the rest go
            // uncounted; with one, each bad number is replaced and the loop goes on.
            for (size_t i = 0; i < value.size(); ++i)
                if (CheckNumber(value[i], field + "[" + std::to_string(i) + "]")) return true;
            return false;
        }
        return CheckNumber(value, field);
    }

    bool CheckNumber(nlohmann::json& value, const std::string& field) {
        if (value.is_number()) {
            const double number = value.get<double>();
            // A double such as 1e39 is finite but would overflow when read as a float.
            const bool fitsFloat = std::isfinite(number) && std::abs(number) <= FLT_MAX;
            if (fitsFloat && check_.rule.Accepts(number)) return false;
        }
        // Reached for non-numbers too, so a string or null is refused like a number out of range.
        ++refused;
        const std::string shown = value.is_number() ? fmt::format("{0}", value.get<double>()) : value.dump();
        if (check_.fallback) {
            Log::Warning("{0}: {1} is {2}, must be {3}; used {4} instead", file_, field, shown,
                         check_.rule.Describe(), static_cast<float>(*check_.fallback));
            value = *check_.fallback;
            return false;
        }
        Log::Warning("{0}: {1} is {2}, must be {3}; left that entry out", file_, field, shown,
                     check_.rule.Describe());
        return true;
    }

    std::string_view file_;
    const TunableCheck& check_;
};

}  // namespace

// The upper bound is always inclusive; only the lower can be excluded, so Above(0) refuses 0 and
// AtLeast(0) takes it.
bool NumberRule::Accepts(double value) const {
    if (!std::isfinite(value) || value > high) return false;
    return lowExcluded ? value > low : value >= low;
}

std::string NumberRule::Describe() const {
    // Bounds at 1e300 or beyond mean no limit and stay out of the text.
    const bool bounded = high < 1e300;
    if (low <= -1e300) return bounded ? fmt::format("a number up to {0}", high) : "a finite number";
    if (bounded) return fmt::format("between {0} and {1}", low, high);
    return fmt::format("{0} {1}", lowExcluded ? ">" : ">=", low);
}

int ApplyTunableChecks(nlohmann::json& document, std::string_view file,
                       const std::vector<TunableCheck>& checks) {
    int refused = 0;
    for (const TunableCheck& check : checks) {
        const std::vector<std::string> segments = Segments(check.path);
        // Without a '*' nobody would act on the true that Walk returns, and the refused value
        // would stay in the document.
        RB_ASSERT(
            check.fallback || check.path.find('*') != std::string::npos,
            "A tunable check without a fallback drops the entry its last '*' matches; give the path a '*' "
            "or the check a fallback");
        Checker checker(file, check);
        checker.Walk(document, segments, 0, "");
        refused += checker.refused;
    }
    return refused;
}

}  // namespace rb
