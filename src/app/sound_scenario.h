#pragma once

namespace rb {

// "sounds": synthesises the game's clips, plays them all once and reports their measurements;
// with --report DIR it also writes every clip there as a WAV file to listen to.
void RegisterSoundScenario();

}  // namespace rb
