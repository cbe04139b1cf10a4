#pragma once

namespace engine::easing {

// Curves that map linear progress t (0..1) to eased progress. Every curve gives exactly 0 at
// t = 0 and exactly 1 at t = 1, so eased actions still end on their exact end values.

// The value between from and to at progress t; exactly `to` at t >= 1 and `from` at t <= 0.
inline float mix(float from, float to, float t)
{
    if (t >= 1) return to;
    if (t <= 0) return from;
    return from + (to - from) * t;
}

// Slow start: t^rate.
float in(float t, float rate);
// Slow end: t^(1/rate).
float out(float t, float rate);
// Slow start and end: the in curve over the first half, its mirror over the second.
float inOut(float t, float rate);
// Lands like a dropped ball: rises to 1 and bounces three times, each lower.
float bounceOut(float t);
// The bounces at the start, mirrored in time.
float bounceIn(float t);
// Bounces in over the first half, out over the second.
float bounceInOut(float t);

}  // namespace engine::easing
