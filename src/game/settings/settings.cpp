/*
 * Turns the settings into JSON text and back. ParseSettings hands the parsed object to one small
 * reader per kind of value, and each reader overwrites its field only with a valid value, so
 * whatever the caller passed in survives a missing or bad entry. SettingsText writes the same
 * names, so a setting added to one side needs the other, and the list in WarnUnknown, as well.
 */
#include "game/settings/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/text_excerpt.h"
#include "engine/input/key_names.h"
#include "engine/json/json.h"

namespace rb {

namespace {
using nlohmann::json;

// Both tables are indexed by the enum's value, so their order must match LanguageChoice and
// SticksChoice: "ru" at 2 is Russian.
constexpr std::array<std::string_view, 3> kLanguageNames = {"system", "en", "ru"};
constexpr std::array<std::string_view, 3> kSticksNames = {"auto", "on", "off"};

// A hand-edited file can hold a value of megabytes; the line shows its start.
void KeepDefault(std::string_view name, const json& value) {
    // An indent of -1 keeps the value on one log line, and the replace handler substitutes invalid
    // UTF-8 where dump would otherwise throw.
    Log::Warning("Settings: {0} = {1} is not a valid value; keeping the default", Excerpt(name),
                 Excerpt(value.dump(-1, ' ', false, json::error_handler_t::replace)));
}

void ReadBool(const json& doc, const char* name, bool& out) {
    // Asked first because reading a missing name from a const JSON object with [] is undefined,
    // unlike on a mutable one, where it adds the name.
    if (!doc.contains(name)) return;
    const json& v = doc[name];
    if (v.is_boolean())
        out = v.get<bool>();
    else
        KeepDefault(name, v);
}

void ReadVolume(const json& doc, const char* name, float& out) {
    if (!doc.contains(name)) return;
    const json& v = doc[name];
    if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1)
        out = v.get<float>();
    else
        KeepDefault(name, v);
}

void ReadWindowSide(const json& doc, const char* name, int& out) {
    if (!doc.contains(name)) return;
    const json& v = doc[name];
    // Compared as 64 bits before narrowing: 4294968576 is 2^32 + 1280 and could pass for 1280 as
    // an int. A fraction such as 1280.0 is not an integer here and keeps the default.
    if (v.is_number_integer() && v.get<int64_t>() >= kMinWindowSide && v.get<int64_t>() <= kMaxWindowSide)
        out = v.get<int>();
    else
        KeepDefault(name, v);
}

template <typename Choice, size_t N>
void ReadChoice(const json& doc, const char* name, const std::array<std::string_view, N>& names,
                Choice& out) {
    if (!doc.contains(name)) return;
    const json& v = doc[name];
    if (v.is_string())
        for (size_t i = 0; i < N; ++i)
            if (names[i] == v.get<std::string>()) {
                // The position in the table becomes the enum value, so "off" at index 2 gives
                // SticksChoice::Off. The match is exact, including case.
                out = static_cast<Choice>(i);
                return;
            }
    KeepDefault(name, v);
}

void ReadKeys(const json& doc, KeyBindings::Map& keys) {
    if (!doc.contains("keys")) return;
    const json& table = doc["keys"];
    if (!table.is_object()) {
        KeepDefault("keys", table);
        return;
    }
    // Works entry by entry: an action the table leaves out keeps its binding, and one bad entry
    // does not stop the others.
    for (const auto& item : table.items()) {
        GameAction action;
        if (!GameActionFromName(item.key(), action)) {
            Log::Warning("Settings: no action named \"{0}\"; ignored", Excerpt(item.key()));
            continue;
        }
        // A value that is not a string counts as None here, then differs from the text "None"
        // below, so it is logged and the old binding stays.
        const KeyCode key =
            item.value().is_string() ? KeyFromName(item.value().get<std::string>()) : KeyCode::None;
        // "None" leaves an action unbound on purpose.
        if (key == KeyCode::None && item.value() != "None")
            KeepDefault(fmt::format("keys.{0}", item.key()), item.value());
        else
            keys[static_cast<size_t>(action)] = key;
    }
}

// The shortest decimal that reads back as the same float: 0.3, not 0.30000001192092896.
double ShortDecimal(float value) {
    // Widening 0.3f directly would give 0.30000001192092896; printing the float gives "0.3", which
    // is then read as a double.
    return json::parse(fmt::format("{}", value)).get<double>();  // not stod: it follows the locale
}

// Only logs. "version" is in the list because SettingsText writes it, though no reader uses its
// value.
void WarnUnknown(const json& doc) {
    static constexpr std::array<std::string_view, 13> kKnown = {
        "master_volume", "effects_volume", "voice_volume", "mute",     "fullscreen",
        "window_width",  "window_height",  "vsync",        "language", "on_screen_sticks",
        "keys",          "adverts",        "version"};
    for (const auto& item : doc.items())
        if (std::find(kKnown.begin(), kKnown.end(), item.key()) == kKnown.end())
            Log::Warning("Settings: unknown setting \"{0}\"; ignored", Excerpt(item.key()));
}
}  // namespace

bool ParseSettings(const std::string& text, Settings& settings) {
    json doc;
    try {
        // Bounded like every JSON the game reads: a value nested without end is no setting.
        doc = json::parse(text, DepthLimit<json>(Json::kMaxDepth));
    } catch (const json::exception&) {
        return false;
    } catch (const JsonTooDeep&) {
        return false;
    }
    // Up to here `settings` is untouched, so a false return leaves the caller's values as they
    // were.
    if (!doc.is_object()) return false;
    WarnUnknown(doc);
    ReadVolume(doc, "master_volume", settings.masterVolume);
    ReadVolume(doc, "effects_volume", settings.effectsVolume);
    ReadVolume(doc, "voice_volume", settings.voiceVolume);
    ReadBool(doc, "mute", settings.mute);
    ReadBool(doc, "fullscreen", settings.fullscreen);
    ReadWindowSide(doc, "window_width", settings.windowWidth);
    ReadWindowSide(doc, "window_height", settings.windowHeight);
    ReadBool(doc, "vsync", settings.vsync);
    ReadChoice(doc, "language", kLanguageNames, settings.language);
    ReadChoice(doc, "on_screen_sticks", kSticksNames, settings.onScreenSticks);
    ReadKeys(doc, settings.keys);
    ReadBool(doc, "adverts", settings.adverts);
    return true;
}

std::string SettingsText(const Settings& settings) {
    nlohmann::ordered_json doc;
    doc["version"] = 1;
    doc["master_volume"] = ShortDecimal(settings.masterVolume);
    doc["effects_volume"] = ShortDecimal(settings.effectsVolume);
    doc["voice_volume"] = ShortDecimal(settings.voiceVolume);
    doc["mute"] = settings.mute;
    doc["fullscreen"] = settings.fullscreen;
    doc["window_width"] = settings.windowWidth;
    doc["window_height"] = settings.windowHeight;
    doc["vsync"] = settings.vsync;
    doc["language"] = kLanguageNames[static_cast<size_t>(settings.language)];
    doc["on_screen_sticks"] = kSticksNames[static_cast<size_t>(settings.onScreenSticks)];
    // ordered_json keeps members in insertion order in a vector, so adding another to `doc` can
    // move this one: finish with `keys` before "adverts" is written.
    nlohmann::ordered_json& keys = doc["keys"];
    for (size_t i = 0; i < kGameActionCount; ++i)
        keys[std::string(GameActionName(static_cast<GameAction>(i)))] = KeyName(settings.keys[i]);
    doc["adverts"] = settings.adverts;
    return doc.dump(2) + "\n";
}

}  // namespace rb
