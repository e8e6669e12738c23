#pragma once
// Checks the tunable numbers of a data file once, as it is loaded, so a slip in the data cannot
// reach the rules (a negative step delay that loops for ever, a body of no mass, NaN). A refused
// value logs one warning naming the file, the field, the value and the rule, then either takes
// the check's fallback (the field's default where it has a usable one) or, without one, its entry
// is dropped: the element that the path's last '*' matched, such as one key of a curve.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rb {

// The numbers a field accepts; NaN and the infinities are never accepted, nor values a float
// cannot hold.
struct NumberRule {
    double low = -1e300;
    double high = 1e300;
    bool lowExcluded = false;

    static NumberRule Finite() { return {}; }
    static NumberRule Above(double low) { return {low, 1e300, true}; }
    static NumberRule AtLeast(double low) { return {low, 1e300, false}; }
    static NumberRule Between(double low, double high) { return {low, high, false}; }

    bool Accepts(double value) const;
    std::string Describe() const;
};

struct TunableCheck {
    // '/'-separated member names and array indexes; '*' stands for every member or element. A
    // path ending at an array checks each number in it.
    // Paths that lead nowhere in the document are skipped: whether a field must be there is the
    // reader's business.
    std::string path;
    NumberRule rule;
    std::optional<double> fallback;
};

// Applies `checks` to `document`, read from `file`, in place; returns how many values it refused.
int ApplyTunableChecks(nlohmann::json& document, std::string_view file,
                       const std::vector<TunableCheck>& checks);

}  // namespace rb
