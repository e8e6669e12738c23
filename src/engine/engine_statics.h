#pragma once
// The engine's process-wide state in one place: time, tweens, physics settings and the collision
// matrix, input, audio, the scene registry and the active scene, the screen size, the random
// generator, the language and touch overrides, the shared store. Reset puts all of it back as a
// fresh process has it (tests start from there).
namespace rb {

struct EngineStatics {
    // Call with no scene alive: the active scene and the scene registry are forgotten.
    static void Reset();
};

}  // namespace rb
