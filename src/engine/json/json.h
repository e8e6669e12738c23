#pragma once
// The one way the game writes and reads JSON. The rules hold for every call:
// - no type names are written or expected;
// - an absent member (an empty std::optional) is left out when writing; a null value is ignored
//   when reading, so the member keeps its default;
// - lists and nested records read from the text replace those the constructor made;
// - keys that match no member are ignored; a member missing from the text keeps its default;
// - a value must fit its member: an int takes only whole numbers in range, a bool only true/false;
// - text nested deeper than Json::kMaxDepth arrays and objects is refused before it is read;
// - a reading error goes to the settings' error handler, then propagates as JsonError.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_field.h"

namespace rb {

// Keys keep their written order. Fractional numbers are single precision like every float of the
// game, so a float is written in the fewest digits that read back as the same value (1.3, not
// 1.2999999523).
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& message, std::string object, std::string member)
        : std::runtime_error(message), object_(std::move(object)), member_(std::move(member)) {}
    // The record being read and its member at fault (empty when the text itself is broken).
    const std::string& object() const { return object_; }
    const std::string& member() const { return member_; }

private:
    std::string object_;
    std::string member_;
};

// Thrown while parsing text nested deeper than Json::kMaxDepth (see DepthLimit).
struct JsonTooDeep {};

// A parser callback for any nlohmann document type that refuses deep text by throwing JsonTooDeep.
// The parser itself keeps its nesting on the heap; every later recursive walk of the value (copy,
// write) would not.
template <typename Document>
typename Document::parser_callback_t DepthLimit(int maxDepth) {
    return [maxDepth](int depth, nlohmann::detail::parse_event_t event, Document&) {
        const bool opens = event == nlohmann::detail::parse_event_t::object_start ||
                           event == nlohmann::detail::parse_event_t::array_start;
        if (opens && depth >= maxDepth) throw JsonTooDeep{};
        return true;
    };
}

struct JsonSettings {
    int indentSpaces = 2;                           // for indented text
    std::function<void(const JsonError&)> onError;  // called before the error propagates
};

template <typename T>
concept JsonRecord = requires {
    T::JsonFields();
    T::kJsonName;
};

// A type chosen at run time, for Json::Serialize(obj, type, indented).
struct JsonType {
    const char* name;
    JsonValue (*write)(const void* obj);

    template <JsonRecord T>
    static const JsonType& Of();
};

class Json {
public:
    // Far deeper than any document of the game, far shallower than what exhausts the stack of the
    // recursive copies and writes of a value.
    static constexpr int kMaxDepth = 128;

    // Created once; its error handler logs "{0} {1} {2}" (message, object, member).
    static const JsonSettings& Settings();

    template <typename T>
    static std::string Serialize(const T& obj, bool indented = false);
    // `obj` must point to a record of `type`.
    static std::string Serialize(const void* obj, const JsonType& type, bool indented = false);
    template <JsonRecord T>
    static T Deserialize(std::string_view text);
    static JsonValue Deserialize(std::string_view text);

private:
    static std::string Dump(const JsonValue& value, bool indented);
    static JsonValue Parse(std::string_view text, const char* object);
};

namespace json_detail {

// Reports through the settings' handler, then throws.
[[noreturn]] void Fail(const std::string& message, const char* object, const char* member);
[[noreturn]] void FailKind(const char* expected, const JsonValue& found, const char* object,
                           const char* member);

void Read(const JsonValue& value, int& out, const char* object, const char* member);
void Read(const JsonValue& value, float& out, const char* object, const char* member);
void Read(const JsonValue& value, bool& out, const char* object, const char* member);
void Read(const JsonValue& value, std::string& out, const char* object, const char* member);
template <JsonRecord T>
void Read(const JsonValue& value, T& out, const char* object, const char* member);

template <typename T>
void Read(const JsonValue& value, std::vector<T>& out, const char* object, const char* member) {
    if (!value.is_array()) FailKind("an array", value, object, member);
    std::vector<T> read;
    read.reserve(value.size());
    for (const JsonValue& element : value) Read(element, read.emplace_back(), object, member);
    out = std::move(read);
}

template <typename T>
void Read(const JsonValue& value, std::optional<T>& out, const char* object, const char* member) {
    T read{};
    Read(value, read, object, member);
    out = std::move(read);
}

template <typename Record, typename Member>
bool ReadField(const std::string& key, const JsonValue& value, Record& out,
               const JsonField<Record, Member>& field) {
    if (key != field.name) return false;
    Read(value, out.*field.member, Record::kJsonName, field.name);
    return true;
}

// A record read from the text replaces the one its owner's constructor made: members the text
// leaves out take the record type's own defaults, not the owner's.
template <JsonRecord T>
void Read(const JsonValue& value, T& out, const char* object, const char* member) {
    if (!value.is_object()) FailKind("an object", value, object, member);
    T read{};
    // Named, not bound: clang 14 cannot capture structured bindings in the lambda below.
    for (const auto& entry : value.template get_ref<const JsonValue::object_t&>()) {
        const std::string& key = entry.first;
        const JsonValue& element = entry.second;
        if (element.is_null()) continue;
        std::apply([&](const auto&... field) { (ReadField(key, element, read, field) || ...); },
                   T::JsonFields());
    }
    out = std::move(read);
}

inline JsonValue Write(int value) {
    return static_cast<std::int64_t>(value);
}
inline JsonValue Write(float value) {
    return value;
}
inline JsonValue Write(bool value) {
    return value;
}
inline JsonValue Write(const std::string& value) {
    return value;
}
// Untyped values pass through; constrained so that nothing converts to JsonValue by accident.
template <typename T>
requires std::same_as<T, JsonValue> JsonValue Write(const T& value) {
    return value;
}
template <JsonRecord T>
JsonValue Write(const T& record);

template <typename T>
JsonValue Write(const std::vector<T>& list) {
    JsonValue array = JsonValue::array();
    for (const T& element : list) array.push_back(Write(element));
    return array;
}

template <typename T>
JsonValue Write(const std::optional<T>& value) {
    return value ? Write(*value) : JsonValue();
}

template <typename T>
constexpr bool kIsOptional = false;
template <typename T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <typename Record, typename Member>
void WriteField(JsonValue& object, const Record& record, const JsonField<Record, Member>& field) {
    const Member& value = record.*field.member;
    if constexpr (kIsOptional<Member>)
        if (!value) return;
    object[field.name] = Write(value);
}

template <JsonRecord T>
JsonValue Write(const T& record) {
    JsonValue object = JsonValue::object();
    std::apply([&](const auto&... field) { (WriteField(object, record, field), ...); }, T::JsonFields());
    return object;
}

}  // namespace json_detail

template <JsonRecord T>
const JsonType& JsonType::Of() {
    static const JsonType type{
        T::kJsonName, [](const void* obj) { return json_detail::Write(*static_cast<const T*>(obj)); }};
    return type;
}

template <typename T>
std::string Json::Serialize(const T& obj, bool indented) {
    return Dump(json_detail::Write(obj), indented);
}

template <JsonRecord T>
T Json::Deserialize(std::string_view text) {
    T record{};
    json_detail::Read(Parse(text, T::kJsonName), record, T::kJsonName, "");
    return record;
}

}  // namespace rb
