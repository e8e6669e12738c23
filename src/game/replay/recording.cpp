/*
 * Writes a Recording as lines of text and reads it back. After a fixed header comes one line for
 * each frame, followed by the lines of what belongs to that frame, and last an end line with the
 * frame count. Events and commands lie in flat lists and a frame stores only how many are its own,
 * so writing and reading both depend on keeping their order. Parsing is strict: the first bad line
 * ends it with a line number and a reason, and no partial recording is returned.
 */
#include "game/replay/recording.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/text_excerpt.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace rb {

namespace {

constexpr const char* kMagic = "ragbrawl recording";

// The place of a name is the enum value: writing indexes this list by kind and reading casts the
// found index back. The names are part of the file format, so changing one makes recordings that
// use the old name unreadable.
constexpr const char* kInputKinds[] = {"key",        "button",     "pointer",    "scroll",
                                       "touch-down", "touch-move", "touch-up",   "touch-cancel",
                                       "pad-button", "pad-axis",   "release-all"};
// In the order of ControlKind; a kind added in the middle needs its name at the same place here.
constexpr const char* kControlKinds[] = {"move",   "stick-up", "jump", "punch", "start", "aim",
                                         "aim-up", "take",     "tnt",  "drag",  "drop",  "tutorial"};
// These catch a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kInputKinds) == static_cast<size_t>(InputEvent::Kind::ReleaseAll) + 1);
static_assert(std::size(kControlKinds) == static_cast<size_t>(ControlKind::Count));

// Floats go as their bits, so a replay reads back exactly the value that was recorded.
uint32_t BitsOf(float value) {
    // Copied with memcpy because reading a float through an integer pointer is undefined. 1.0f
    // gives 3f800000 in the file.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatOf(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// Reads one line's words with the checks every field needs; the first fault stays.
class Line {
public:
    // Keeps a view, not a copy, so the text being parsed must outlive the line.
    Line(std::string_view text, int number) : rest_(text), number_(number) {}

    // Takes the text up to the next single space. Two spaces in a row give an empty word, which
    // the number readers refuse.
    std::string_view Word() {
        const size_t end = rest_.find(' ');
        std::string_view word = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        return word;
    }
    // For the build and profile values, which may contain spaces themselves.
    std::string_view Rest() {
        std::string_view rest = rest_;
        rest_ = {};
        return rest;
    }
    // Accepts a word only if all of it is a number within min and max: "12x", an empty word and a
    // value too big for T all fail. On failure out keeps its old value.
    template <typename T>
    bool Number(T& out, T min, T max, int base = 10) {
        const std::string_view word = Word();
        T value{};
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
        if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || value < min ||
            value > max)
            return false;
        out = value;
        return true;
    }
    bool Flag(bool& out) {
        int value = 0;
        if (!Number(value, 0, 1)) return false;
        out = value == 1;
        return true;
    }
    bool Float(float& out) {
        const std::string_view word = Word();
        uint32_t bits = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), bits, 16);
        // Exactly eight hex digits, as the writer pads them, so a shortened word is not taken for
        // another number.
        if (word.size() != 8 || ec != std::errc{} || end != word.data() + word.size()) return false;
        out = FloatOf(bits);
        // Infinity and NaN are refused even though their bits are well formed.
        return std::isfinite(out);
    }
    bool Done() const { return rest_.empty(); }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_;
};

// The longest frame and the largest picture a recording may claim: well past any real one.
constexpr float kLongestFrame = 60;
constexpr int kLargestScreen = 1 << 15;

// Reads the fields in the order WriteRecording puts them: kind, key, button, finger, down, x, y. A
// button or finger of -1 is accepted. On failure the event may be half filled, so the caller must
// not use it.
bool ReadInput(Line& line, InputEvent& e) {
    const int kind = IndexOf(kInputKinds, line.Word());
    int key = 0;
    float x = 0, y = 0;
    if (kind < 0 || !line.Number(key, 0, static_cast<int>(kKeyCodeCount) - 1) ||
        !line.Number(e.button, -1, 64) || !line.Number(e.fingerId, -1, 1 << 30) || !line.Flag(e.down) ||
        !line.Float(x) || !line.Float(y))
        return false;
    // The casts come after the range checks, so kind and key are within their tables here.
    e.kind = static_cast<InputEvent::Kind>(kind);
    e.key = static_cast<KeyCode>(key);
    e.position = {x, y};
    return true;
}

// Both coordinates are required for each kind, including those such as jump that have no use for
// them, because the writer puts them on every control line.
bool ReadControl(Line& line, ControlCommand& c) {
    const int kind = IndexOf(kControlKinds, line.Word());
    float x = 0, y = 0;
    if (kind < 0 || !line.Float(x) || !line.Float(y)) return false;
    c.kind = static_cast<ControlKind>(kind);
    c.value = {x, y};
    return true;
}

ParsedRecording Fault(int line, std::string_view what) {
    return {std::nullopt, fmt::format("line {0}: {1}", line, what)};
}

}  // namespace

std::string WriteRecording(const Recording& r) {
    std::string out = fmt::format(
        "{0} {1}\nbuild {2}\nseed {3}\nmission {4}\nwave {5}\nbot {6:d}\n"
        "touch {7:d}\nprofile {8}\n",
        kMagic, Recording::kFormat, r.build, r.seed, r.mission, r.wave, static_cast<int>(r.bot),
        static_cast<int>(r.touch), r.profile);
    // Positions in the three flat lists. They are not reset between frames; each frame carries on
    // where the one before stopped.
    size_t event = 0, command = 0, check = 0;
    for (size_t f = 0; f < r.frames.size(); ++f) {
        const RecordedFrame& frame = r.frames[f];
        fmt::format_to(std::back_inserter(out), "frame {0:08x} {1:d}\n", BitsOf(frame.realDelta),
                       static_cast<int>(frame.focusPaused));
        // The size is written for the first frame and then only on a change: three frames at 1280
        // by 720 and two at 1920 by 1080 give two screen lines.
        if (f == 0 || frame.width != r.frames[f - 1].width || frame.height != r.frames[f - 1].height)
            fmt::format_to(std::back_inserter(out), "screen {0} {1}\n", frame.width, frame.height);
        // The second condition keeps a frame's count from running past the end of the list.
        for (uint32_t i = 0; i < frame.events && event < r.events.size(); ++i, ++event) {
            const InputEvent& e = r.events[event];
            fmt::format_to(std::back_inserter(out), "input {0} {1} {2} {3} {4:d} {5:08x} {6:08x}\n",
                           kInputKinds[static_cast<size_t>(e.kind)], static_cast<int>(e.key), e.button,
                           e.fingerId, static_cast<int>(e.down), BitsOf(e.position.x), BitsOf(e.position.y));
        }
        for (uint32_t i = 0; i < frame.commands && command < r.commands.size(); ++i, ++command) {
            const ControlCommand& c = r.commands[command];
            fmt::format_to(std::back_inserter(out), "control {0} {1:08x} {2:08x}\n",
                           kControlKinds[static_cast<size_t>(c.kind)], BitsOf(c.value.x), BitsOf(c.value.y));
        }
        // Checks carry their frame's index instead of being counted by the frame. They must be in
        // frame order, since the cursor waits at the first one that belongs to another frame.
        for (; check < r.checks.size() && r.checks[check].frame == static_cast<int64_t>(f); ++check)
            fmt::format_to(std::back_inserter(out), "hash {0} {1:016x}\n", r.checks[check].second,
                           r.checks[check].hash);
    }
    // Lets the parser tell a complete file from one that was cut short or lost frames.
    fmt::format_to(std::back_inserter(out), "end {0}\n", r.frames.size());
    return out;
}

ParsedRecording ParseRecording(std::string_view text) {
    Recording r;
    int number = 0;
    // Moves one line from text into line and counts it, so number is the line a fault should name.
    // When no complete line is left it returns false and number stays at the last line read.
    auto nextLine = [&](Line& line) {
        if (text.empty()) return false;
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;  // a whole file ends every line
        line = Line(text.substr(0, end), ++number);
        text.remove_prefix(end + 1);
        return true;
    };
    Line line("", 0);
    // The header, field by field in its fixed order.
    if (!nextLine(line) || line.Word() != "ragbrawl" || line.Word() != "recording")
        return Fault(1, "not a recording");
    int format = 0;
    if (!line.Number(format, 0, 1 << 30) || !line.Done()) return Fault(1, "no format number");
    // Tested before the rest of the header, so a file in another format is reported as such and
    // not as one with a missing line.
    if (format != Recording::kFormat)
        return Fault(1, fmt::format("format {0}, this build reads format {1}", format, Recording::kFormat));
    // Fails alike for a missing line and for one with another key, which fixes the order of the
    // header.
    auto header = [&](std::string_view key) { return nextLine(line) && line.Word() == key; };
    if (!header("build")) return Fault(number, "no build line");
    // Taken whole and unchecked; an empty build is accepted.
    r.build = std::string(line.Rest());
    int bot = 0, touch = 0;
    if (!header("seed") || !line.Number(r.seed, uint64_t{0}, UINT64_MAX) || !line.Done())
        return Fault(number, "no seed line");
    if (!header("mission") || !line.Number(r.mission, 1, 1 << 20) || !line.Done())
        return Fault(number, "no mission line");
    if (!header("wave") || !line.Number(r.wave, 0, 1 << 20) || !line.Done())
        return Fault(number, "no wave line");
    if (!header("bot") || !line.Number(bot, 0, 1) || !line.Done()) return Fault(number, "no bot line");
    if (!header("touch") || !line.Number(touch, 0, 1) || !line.Done()) return Fault(number, "no touch line");
    if (!header("profile")) return Fault(number, "no profile line");
    r.bot = bot == 1;
    r.touch = touch == 1;
    r.profile = std::string(line.Rest());

    while (nextLine(line)) {
        const std::string_view kind = line.Word();
        // Stays false for an unknown kind, which then ends as a damaged line below.
        bool good = false;
        if (kind == "end") {
            size_t frames = 0;
            if (!line.Number(frames, size_t{0}, SIZE_MAX) || !line.Done() || frames != r.frames.size())
                return Fault(number, "the frame count at the end does not match the frames");
            // One more than number, because the extra text begins on the line after the end line.
            if (!text.empty()) return Fault(number + 1, "text after the end");
            return {std::move(r), {}};
        }
        if (kind == "frame") {
            RecordedFrame frame;
            if (!r.frames.empty()) {  // the size stays until a screen line changes it
                frame.width = r.frames.back().width;
                frame.height = r.frames.back().height;
            }
            // Time cannot run backwards, so a negative delta is refused along with one over 60
            // seconds.
            good = line.Float(frame.realDelta) && frame.realDelta >= 0 && frame.realDelta <= kLongestFrame &&
                   line.Flag(frame.focusPaused);
            // Stored before it is known to be good. A bad line returns at the bottom of the loop
            // and the whole recording is dropped with it.
            r.frames.push_back(frame);
        } else if (r.frames.empty()) {
            // The branches below use r.frames.back(), which needs at least one frame, so this test
            // has to stay ahead of them.
            return Fault(number, "an entry before the first frame");
        } else if (kind == "screen") {
            good = line.Number(r.frames.back().width, 1, kLargestScreen) &&
                   line.Number(r.frames.back().height, 1, kLargestScreen);
        } else if (kind == "input") {
            InputEvent e;
            good = ReadInput(line, e);
            r.events.push_back(e);
            // The count ties the event to the latest frame; without it WriteRecording would hand
            // the event to a later frame or leave it out.
            ++r.frames.back().events;
        } else if (kind == "control") {
            ControlCommand c;
            good = ReadControl(line, c);
            r.commands.push_back(c);
            ++r.frames.back().commands;
        } else if (kind == "hash") {
            HashCheck check;
            // A check belongs to the latest frame read, so its frame index is not in the file.
            check.frame = static_cast<int64_t>(r.frames.size()) - 1;
            // Seconds must rise strictly: the first may be 0, and after 7 the next must be 8 or
            // more. Gaps are allowed, repeats are not.
            const int after = r.checks.empty() ? -1 : r.checks.back().second;
            good = line.Number(check.second, after + 1, 1 << 30) &&
                   line.Number(check.hash, uint64_t{0}, UINT64_MAX, 16);
            r.checks.push_back(check);
        }
        // Done also refuses a line with words left over after its last field.
        if (!good || !line.Done()) return Fault(number, fmt::format("a damaged \"{0}\" line", Excerpt(kind)));
    }
    // Reached when the lines run out before an end line, and also when the end line lacks its line
    // break.
    return Fault(number, "the recording stops before its end");
}

}  // namespace rb
