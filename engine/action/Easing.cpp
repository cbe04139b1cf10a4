/*
 * Computes the progress curves from powers and parabolas. The public curves return 0 or 1 at and
 * beyond the ends before doing any arithmetic, and the other bounces are built from bounceOut by
 * mirroring and halving it.
 */
#include "engine/action/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {

// The three bounces of bounceOut: parabolas of one height that end at t = 1 with the last touch.
constexpr float kBounceSpan = 2.75f;
constexpr float kBounceGravity = 7.5625f;

float clamp01(float t)
{
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace

float in(float t, float rate)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(t, rate);
}

float out(float t, float rate)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A rate of 0 or below has no usable root, so the curve jumps straight to 1.
    return rate > 0 ? std::pow(t, 1.0f / rate) : 1.0f;
}

float inOut(float t, float rate)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // With rate 2, t = 0.25 gives u = 0.5 and 0.125, and t = 0.75 gives u = 1.5 and 0.875.
    float u = t * 2;
    if (u < 1) return 0.5f * std::pow(u, rate);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate);
}

float bounceOut(float t)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 1 / kBounceSpan) return kBounceGravity * t * t;
    if (t < 2 / kBounceSpan) {
        // Centres the parabola on its lowest point, 0.75 at t = 1.5 / 2.75. At the edges, 0.5 /
        // 2.75 away, the square term adds 0.25 and the curve touches 1; clamping catches rounding
        // above that.
        t -= 1.5f / kBounceSpan;
        return clamp01(kBounceGravity * t * t + 0.75f);
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return clamp01(kBounceGravity * t * t + 0.9375f);
    }
    t -= 2.625f / kBounceSpan;
    return clamp01(kBounceGravity * t * t + 0.984375f);
}

float bounceIn(float t)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1.0f - bounceOut(1.0f - t);
}

float bounceInOut(float t)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5f) return bounceIn(t * 2) * 0.5f;
    return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

}  // namespace engine::easing
