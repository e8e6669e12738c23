#pragma once
// One level played, as a function of what it started from and what it was given: the seed, the
// mission and wave, the profile at its start, and in every frame the real time it took, whether the
// window held the game still, the picture's size, what the devices reported and what the player
// bot gave. Once a
// second of real time the state hash is kept beside it, so a replay can tell where it first went
// another way. The text form is described in the README ("Recordings").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/screen.h"
#include "game/replay/control_command.h"

namespace rb {

struct RecordedFrame {
    float realDelta = 0;
    bool focusPaused = false;
    // The picture's size in pixels, which turns the pointer's pixels into world points.
    int width = Screen::kStartWidth;
    int height = Screen::kStartHeight;
    // How many of the recording's events and commands, in order, belong to this frame.
    uint32_t events = 0;
    uint32_t commands = 0;
};

struct HashCheck {
    int second = 0;     // whole seconds of recorded real time since the level's first frame
    int64_t frame = 0;  // the frame after which it was taken
    uint64_t hash = 0;
};

struct Recording {
    static constexpr int kFormat = 1;

    std::string build;
    uint64_t seed = 0;
    int mission = 0;
    int wave = 0;
    bool bot = false;
    bool touch = false;
    std::string profile;  // the profile's JSON, on one line
    std::vector<RecordedFrame> frames;
    std::vector<InputEvent> events;
    std::vector<ControlCommand> commands;
    std::vector<HashCheck> checks;
};

std::string WriteRecording(const Recording& recording);

struct ParsedRecording {
    std::optional<Recording> recording;
    std::string error;  // why there is none: the line and what is wrong with it
};

// Refuses anything but a whole recording in the format above; never trusts a count or a value.
ParsedRecording ParseRecording(std::string_view text);

}  // namespace rb
