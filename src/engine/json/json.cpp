/*
 * Moves JSON between text and values, and turns each reading failure into one JsonError. Parsing
 * is strict about depth and syntax, while the Read overloads check that a parsed value fits the
 * int, float, bool or string it is meant for. Syntax, depth and kind errors all end in Fail, which
 * runs the settings' handler and then throws, so callers see the same exception whichever step
 * refused the text.
 */
#include "engine/json/json.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text_excerpt.h"

namespace rb {

const JsonSettings& Json::Settings() {
    static const JsonSettings settings{.onError = [](const JsonError& error) {
        Log::Error("{0} {1} {2}", error.what(), error.object(), error.member());
    }};
    return settings;
}

std::string Json::Serialize(const void* obj, const JsonType& type, bool indented) {
    return Dump(type.write(obj), indented);
}

JsonValue Json::Deserialize(std::string_view text) {
    return Parse(text, "object");
}

std::string Json::Dump(const JsonValue& value, bool indented) {
    // Text that is not UTF-8 is written with replacement characters rather than throwing.
    return value.dump(indented ? Settings().indentSpaces : -1, ' ', false,
                      nlohmann::detail::error_handler_t::replace);
}

namespace {

// Writes at most `room` characters of `value` to `out`, never walking further into it than needed.
void AppendExcerpt(const JsonValue& value, std::string& out, size_t room) {
    // `room` bounds the total length of `out`, not what this call adds, so nested calls share one
    // budget. It is tested between pieces: a long string is still appended whole, and FailKind
    // does the final cut.
    if (out.size() >= room) return;
    if (!value.is_structured()) {
        out += Json::Serialize(value);
        return;
    }
    const bool isObject = value.is_object();
    out += isObject ? '{' : '[';
    bool first = true;
    for (auto element = value.begin(); element != value.end() && out.size() < room; ++element) {
        if (!first) out += ',';
        first = false;
        // Wrapping the key in a JsonValue gets it quoted and escaped like any other string.
        if (isObject) out += Json::Serialize(JsonValue(element.key())) + ':';
        AppendExcerpt(element.value(), out, room);
    }
    if (out.size() < room) out += isObject ? '}' : ']';
}

}  // namespace

JsonValue Json::Parse(std::string_view text, const char* object) {
    try {
        // The outermost array or object is depth 0, so 128 nested levels pass and the 129th
        // throws.
        return JsonValue::parse(text, DepthLimit<JsonValue>(kMaxDepth));
    } catch (const JsonValue::exception& e) {
        // The parser quotes the token it stopped at, which can be most of the text.
        constexpr size_t kShownErrorLength = 160;
        json_detail::Fail(Excerpt(e.what(), kShownErrorLength), object, "");
    } catch (const JsonTooDeep&) {
        json_detail::Fail(fmt::format("the text nests deeper than {0} levels", kMaxDepth), object, "");
    }
}

namespace json_detail {

void Fail(const std::string& message, const char* object, const char* member) {
    JsonError error(message, object, member);
    if (const auto& handler = Json::Settings().onError) handler(error);
    throw error;
}

void FailKind(const char* expected, const JsonValue& found, const char* object, const char* member) {
    constexpr size_t kShownLength = 40;  // enough to recognise the value, short enough for one line
    std::string shown;
    // One character beyond the limit tells a value that just fits from a longer one: 40 characters
    // are shown whole, 41 are cut to 40 plus "...".
    AppendExcerpt(found, shown, kShownLength + 1);
    if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + "...";
    Fail(fmt::format("expected {0}, found {1} {2}", expected, found.type_name(), shown), object, member);
}

void Read(const JsonValue& value, int& out, const char* object, const char* member) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // Unsigned must be tested first, because is_number_integer() is also true for unsigned values.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(hi)) return void(out = static_cast<int>(v));
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= lo && v <= hi) return void(out = static_cast<int>(v));
    } else if (value.is_number_float()) {
        // A whole number written with a fraction part (5.0) still names an int.
        const double v = value.get<float>();
        // Comparing as double keeps the bound exact; as a float, `hi` would round up to 2147483648
        // and let an overflowing cast through. NaN fails the trunc test.
        if (std::trunc(v) == v && v >= lo && v <= hi) return void(out = static_cast<int>(v));
    }
    FailKind("a whole number that fits an int", value, object, member);
}

void Read(const JsonValue& value, float& out, const char* object, const char* member) {
    // Whole numbers pass too, so 5 reads as 5.0f.
    if (!value.is_number()) FailKind("a number", value, object, member);
    out = value.get<float>();
}

void Read(const JsonValue& value, bool& out, const char* object, const char* member) {
    if (!value.is_boolean()) FailKind("true or false", value, object, member);
    out = value.get<bool>();
}

void Read(const JsonValue& value, std::string& out, const char* object, const char* member) {
    // Without this check get() would throw the library's own type error, bypassing the handler and
    // JsonError.
    if (!value.is_string()) FailKind("a string", value, object, member);
    out = value.get<std::string>();
}

}  // namespace json_detail

}  // namespace rb
