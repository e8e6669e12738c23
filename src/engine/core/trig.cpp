#include "engine/core/trig.h"

#include <array>
#include <cstddef>
#include <cstdint>

// No <cmath> here: it declares the C library's functions this file defines at its end. The
// compiler's built-ins stand in for the exact operations it needs.
namespace rb::Trig {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoOverPi = 2 / kPi;
// pi/2 in two parts, the first of 33 bits, so k * kHalfPiHigh is exact for |k| < 2^20.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
// Adding and taking away 1.5 * 2^52 rounds a double under 2^51 to the nearest whole number.
constexpr double kRoundingShift = 6755399441055744.0;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTanPiOver12 = 0.267949192431122706473;

// sum of c[i] * x^i, by Horner's rule.
template <std::size_t N>
double Polynomial(const std::array<double, N>& c, double x) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = c[i] + x * sum;
    return sum;
}

// Taylor series on |r| <= pi/4, in r^2; the first term left out is under 1e-16 of the result.
constexpr std::array<double, 8> kSinTerms = {
    1.0,          -1.0 / 6,        1.0 / 120,        -1.0 / 5040,
    1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000};
constexpr std::array<double, 9> kCosTerms = {1.0,
                                             -1.0 / 2,
                                             1.0 / 24,
                                             -1.0 / 720,
                                             1.0 / 40320,
                                             -1.0 / 3628800,
                                             1.0 / 479001600,
                                             -1.0 / 87178291200,
                                             1.0 / 20922789888000};
// atan on |t| <= tan(pi/12): t * sum (-1)^i t^2i / (2i + 1), to t^23.
constexpr std::array<double, 12> kAtanTerms = {1.0,      -1.0 / 3,  1.0 / 5,  -1.0 / 7,  1.0 / 9,  -1.0 / 11,
                                               1.0 / 13, -1.0 / 15, 1.0 / 17, -1.0 / 19, 1.0 / 21, -1.0 / 23};

double SinNear(double r) {
    return r * Polynomial(kSinTerms, r * r);
}

double CosNear(double r) {
    return Polynomial(kCosTerms, r * r);
}

// Beyond this, the angle is first brought into one turn (fmod is exact everywhere), so the
// quarter count below stays exact.
constexpr double kReduceFirst = 1e6;

// sin (cosine false) or cos of x, reduced to a quarter turn around zero.
double SinOrCos(double x, bool cosine) {
    if (__builtin_fabs(x) > kReduceFirst) x = __builtin_fmod(x, 2 * kPi);
    const double k = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    const int64_t quarter = (static_cast<int64_t>(k) + (cosine ? 1 : 0)) & 3;
    switch (quarter) {
        case 0:
            return SinNear(r);
        case 1:
            return CosNear(r);
        case 2:
            return -SinNear(r);
        default:
            return -CosNear(r);
    }
}

// atan t for 0 <= t <= 1: beyond tan(pi/12), pi/6 + atan of (t sqrt3 - 1) / (t + sqrt3).
double AtanUnit(double t) {
    double offset = 0;
    if (t > kTanPiOver12) {
        t = (t * kSqrt3 - 1) / (t + kSqrt3);
        offset = kPi / 6;
    }
    return offset + t * Polynomial(kAtanTerms, t * t);
}

double Atan2Double(double y, double x) {
    if (__builtin_isnan(x) || __builtin_isnan(y)) return x + y;
    const double ax = __builtin_fabs(x), ay = __builtin_fabs(y);
    double angle;
    if (ay == 0) {
        angle = __builtin_signbit(x) ? kPi : 0;
    } else if (ax == 0) {
        angle = kHalfPi;
    } else if (__builtin_isinf(ax) && __builtin_isinf(ay)) {
        angle = __builtin_signbit(x) ? 3 * kPi / 4 : kPi / 4;
    } else {
        angle = ay > ax ? kHalfPi - AtanUnit(ax / ay) : AtanUnit(ay / ax);
        if (__builtin_signbit(x)) angle = kPi - angle;
    }
    return __builtin_copysign(angle, y);
}

}  // namespace

float Sin(float radians) {
    if (!__builtin_isfinite(radians)) return radians - radians;
    return static_cast<float>(SinOrCos(radians, false));
}

float Cos(float radians) {
    if (!__builtin_isfinite(radians)) return radians - radians;
    return static_cast<float>(SinOrCos(radians, true));
}

float Atan2(float y, float x) {
    return static_cast<float>(Atan2Double(y, x));
}

float Acos(float cosine) {
    if (__builtin_isnan(cosine)) return cosine;
    const double c = __builtin_fmin(1.0, __builtin_fmax(-1.0, static_cast<double>(cosine)));
    return static_cast<float>(Atan2Double(__builtin_sqrt((1 - c) * (1 + c)), c));
}

}  // namespace rb::Trig

// Box2D is Debian's library, which calls the C library's functions: these take their place (the
// program's own definitions come first for the library too, and on the web the C library's are
// then never linked), so the physics step is the same on every build.
extern "C" {
float sinf(float x) {
    return rb::Trig::Sin(x);
}
float cosf(float x) {
    return rb::Trig::Cos(x);
}
void sincosf(float x, float* sine, float* cosine) {
    *sine = rb::Trig::Sin(x);
    *cosine = rb::Trig::Cos(x);
}
float atan2f(float y, float x) {
    return rb::Trig::Atan2(y, x);
}
float acosf(float x) {
    return rb::Trig::Acos(x);
}
}
