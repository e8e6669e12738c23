#pragma once
// soak: the sandbox played with random keys and mouse, seeded by --seed, for as long as --seconds
// says, to shake out what only a long run shows: leaks, floods of log lines, bodies lost to the
// void. scripts/soak.sh runs it under the sanitizers and watches its memory.
namespace rb {

void RegisterSoakScenario();

}  // namespace rb
