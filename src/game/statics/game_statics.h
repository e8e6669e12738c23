#pragma once
// The game's process-wide state in one place: the engine's, the bus, the wave and its flags, the
// published services, the mute flag, the profile in memory, the camera zoom and the camera shake. Reset puts
// all of it back as a fresh process has it (tests start from there).
namespace rb {

struct GameStatics {
    // Call with no scene alive.
    static void Reset();
};

}  // namespace rb
