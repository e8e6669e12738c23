#pragma once
// Sine, cosine, arc tangent and arc cosine that give the same bits on every compiler and C
// library: the simulation must, so a fight recorded on a desktop replays exactly in a browser.
// Each is worked in double with + , -, *, / and sqrt only (IEEE operations, rounded alike
// everywhere; the build forbids fusing them) and rounded to float once.
namespace rb::Trig {

float Sin(float radians);
float Cos(float radians);
// The angle of (x, y) in radians, in [-pi, pi], signed zeros and infinities as atan2f has them.
float Atan2(float y, float x);
// In radians; an argument outside [-1, 1] is clamped into it.
float Acos(float cosine);

}  // namespace rb::Trig
