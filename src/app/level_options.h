#pragma once
// The command line's level options for a window or a plain headless run: --wave sets the wave the
// next level starts at (in the profile it reads, not saved to disk until the game saves), --bot
// lets the player bot play the user's fighter in the first scene.
namespace rb {

struct Options;
class Scene;

// Before the first scene is loaded.
void ApplyWaveOption(const Options& options);
// Once the first scene exists.
void ApplyBotOption(const Options& options, Scene& scene);

}  // namespace rb
