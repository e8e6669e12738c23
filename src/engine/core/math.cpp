/*
 * Provides angle, interpolation and smoothing helpers for vectors, colours and floats. Angles go
 * in and out in degrees and are converted around the Trig calls. Repeat folds a value into one
 * period; DeltaAngle and WrapAngle build on it, and LerpAngle builds on DeltaAngle. SmoothDamp
 * leaves its velocity with the caller, who must pass the same variable back on each step.
 */
#include "engine/core/math.h"

#include "engine/core/trig.h"
#include "engine/noise/perlin_noise.h"

namespace rb {

float Vec2::Angle(Vec2 from, Vec2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 or -1, where the arc cosine is undefined.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Trig::Acos(cosine) * Mathf::Rad2Deg;
}

float Vec2::SignedAngle(Vec2 from, Vec2 to) {
    float sign = Cross(from, to) < 0 ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

Vec2 Vec2::FromAngle(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {Trig::Cos(r), Trig::Sin(r)};
}

Vec2 Vec2::Rotated(float degrees) const {
    float r = degrees * Mathf::Deg2Rad;
    float c = Trig::Cos(r), s = Trig::Sin(r);
    return {x * c - y * s, x * s + y * c};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float v, float length) {
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}

// The shorter signed turn, with a half turn given as 180: from 350 to 10 the difference of -340
// repeats to 20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float WrapAngle(float degrees) {
    float wrapped = Repeat(degrees + 180.0f, 360.0f) - 180.0f;
    // Both ends of the range name the same direction, so -180 is reported as 180.
    return wrapped == -180.0f ? 180.0f : wrapped;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance is 8e-6 up to magnitude 8, then grows with the larger value, to about 0.001 at
    // 1000.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x with a polynomial; x = 0 gives exactly 1, so no time means no decay.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The goal is pulled in to match the clamped change, which is how maxSpeed takes effect;
    // originalTarget keeps the real goal for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0;
    }
    return output;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

float PerlinNoise(float x, float y) {
    return rb::PerlinNoise::Sample(x, y);
}

int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int RoundToInt(float v) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace Mathf
}  // namespace rb
