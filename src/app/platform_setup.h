#pragma once
#include "app/options.h"

namespace rb {

// Language and touch overrides from the command line, the game's sounds, and the sound device
// (windowed runs only: headless runs stay silent and open no browser).
void StartPlatformServices(const Options& options, bool headless);
void StopPlatformServices();

}  // namespace rb
