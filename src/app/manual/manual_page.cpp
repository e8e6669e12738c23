/*
 * Turns a roff template into the finished manual page by swapping four marks for generated text.
 * The options come from a CLI11 app that is described but parses nothing, so its Options object is
 * just somewhere for the bindings to point. Synopsis and OptionsSection walk that app, Controls
 * walks the default key bindings and the pointer table, and all three pass their words through
 * Roff before Replace puts the results into the page.
 */
#include "app/manual/manual_page.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>

#include "app/options.h"
#include "engine/input/key_names.h"
#include "game/input/key_bindings.h"
#include "game/interface/settings/settings_rows.h"

namespace rb {

namespace {

struct PointerControl {
    std::string_view how;
    std::string_view what;
};

// What the pointer does in a level; the keys come from the bindings.
constexpr std::array<PointerControl, 5> kPointerControls = {{
    {"the mouse's left button held on a body", "grabs and drags it (a fighter's limb first)"},
    {"the mouse's left button held on empty ground or sky", "pans the camera"},
    {"the mouse's wheel", "zooms"},
    {"the mouse's right button", "blasts the bodies around the pointer"},
    {"a click on the TNT button or an item of the palette, then on the world",
     "places a charge or the item there"},
}};

// Roff needs its hyphens and backslashes escaped.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '-' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// A value's name as --help shows it (INT, TEXT, ...), and what it may be: the words after the colon.
std::string ValueName(const CLI::Option& option) {
    // CLI11 joins the type and the validator's description with a colon, so "INT:a whole number
    // from 1 to 9" gives "INT" here. Without a colon, find returns npos and substr keeps the whole
    // text.
    const std::string type = option.get_type_name();
    return type.substr(0, type.find(':'));
}

std::string ValueRange(const CLI::Option& option) {
    const std::string type = option.get_type_name();
    const size_t colon = type.find(':');
    return colon == std::string::npos ? "" : type.substr(colon + 1);
}

// " \fIINT\fR" after an option that takes a value; nothing after a flag.
std::string ValueMark(const CLI::Option& option) {
    const std::string name = ValueName(option);
    return name.empty() ? "" : " \\fI" + Roff(name) + "\\fR";
}

std::string Synopsis(const CLI::App& app) {
    std::string out = ".B ragbrawl\n";
    for (const CLI::Option* option : app.get_options()) {
        // An option without a long name is left out, since front() on an empty list is undefined.
        if (option->get_lnames().empty()) continue;
        // CLI11 stores long names without their dashes. They are added before escaping, so
        // "no-ads" ends up as "\-\-no\-ads".
        const std::string name = "--" + option->get_lnames().front();
        out += fmt::format("[\\fB{0}\\fR{1}]\n", Roff(name), ValueMark(*option));
    }
    return out;
}

std::string OptionsSection(const CLI::App& app) {
    std::string out;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_lnames().empty()) continue;
        const std::string name = "--" + option->get_lnames().front();
        const std::string range = ValueRange(*option);
        // The range joins the description in one sentence: --frames reads "Frames to run: a whole
        // number from 0 to 2147483647." The full stop comes from the format, so descriptions must
        // not end with their own.
        out += fmt::format(".TP\n\\fB{0}\\fR{1}\n{2}{3}.\n", Roff(name), ValueMark(*option),
                           Roff(option->get_description()), range.empty() ? "" : ": " + Roff(range));
    }
    return out;
}

std::string Controls() {
    std::string out;
    // The map is indexed by the row's action, so an action listed in KeyRows needs its slot in the
    // map.
    const KeyBindings::Map keys = KeyBindings::Defaults();
    for (const SettingRow& row : KeyRows())
        out += fmt::format(".TP\n.B {0}\n{1}.\n", Roff(KeyName(keys[static_cast<size_t>(row.action)])),
                           Roff(RowLabel(row, false)));
    for (const PointerControl& control : kPointerControls)
        out += fmt::format(".TP\n.B {0}\n{1}.\n", Roff(control.how), Roff(control.what));
    return out;
}

void Replace(std::string& text, std::string_view mark, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains its own mark
    // cannot loop forever. A page without the mark is left as it was.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

}  // namespace

std::string FillManualPage(std::string_view page) {
    Options options;
    CLI::App app;
    DescribeOptions(app, options);
    std::string out(page);
    // The section marks include their line break because the generated text ends with one; keeping
    // both would leave an empty line in the page. The version mark has none, so it can stand
    // inside a line.
    Replace(out, "@SYNOPSIS@\n", Synopsis(app));
    Replace(out, "@OPTIONS@\n", OptionsSection(app));
    Replace(out, "@CONTROLS@\n", Controls());
    Replace(out, "@VERSION@", RAGBRAWL_VERSION);
    return out;
}

}  // namespace rb
