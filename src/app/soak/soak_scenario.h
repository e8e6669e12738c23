#pragma once
// soak: plays what a player plays, for as long as --seconds says, on a random walk seeded by
// --seed: from the menu (the store, the chest, the settings) into missions the player bot fights
// while random keys and mouse join in, the pause menu (resume, settings, restart, leave), weapons
// taken, thrown and flung with the mouse, TNT from the level's button, the results panels on to the
// menu again; and the sandbox and the generated terrain mashed with random input. It shakes out
// what only a long run shows: crashes between screens, leaks, floods of log lines, bodies lost to
// the void. scripts/soak.sh runs it on many seeds and watches their memory.
namespace rb {

void RegisterSoakScenario();

}  // namespace rb
