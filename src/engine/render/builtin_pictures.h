#pragma once
// The engine's own start-up pictures, drawn white so that a renderer's colour tints them:
// "Circle" (a disc one unit across, also the ends of capsule limbs), "SoftDot" (a blurred disc for
// particles), "Splash" (a blot with droplets), "Decal" (a scorch-like smudge), "Ring".
namespace rb {

void RegisterBuiltinPictures();

}  // namespace rb
