/*
 * Checks the easing curves as plain functions of a progress value, with no scene or clock. A table
 * pairs each curve with its values at three inner points, and one loop tests them all for exact
 * ends, clamping and those points. Separate tests cover the landings of the bounce and the exact
 * ends of mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/action/Easing.h"

using namespace engine;

namespace {

struct Curve {
    const char* name;
    std::function<float(float)> f;
    float at025, at05, at075;
};

// The rows can be worked out by hand: in2 at 0.25 is 0.25 squared, 0.0625, and out2 is the square
// root, 0.5. The bounce rows mirror each other: bounceIn at 0.25 is 1 - bounceOut at 0.75, 1 -
// 0.97265625 = 0.02734375.
const Curve kCurves[] = {
    {"in2", [](float t) { return easing::in(t, 2); }, 0.0625f, 0.25f, 0.5625f},
    {"out2", [](float t) { return easing::out(t, 2); }, 0.5f, std::sqrt(0.5f), std::sqrt(0.75f)},
    {"inOut2", [](float t) { return easing::inOut(t, 2); }, 0.125f, 0.5f, 0.875f},
    {"inOut3", [](float t) { return easing::inOut(t, 3); }, 0.0625f, 0.5f, 0.9375f},
    {"bounceOut", easing::bounceOut, 0.47265625f, 0.765625f, 0.97265625f},
    {"bounceIn", easing::bounceIn, 0.02734375f, 0.234375f, 0.52734375f},
    {"bounceInOut", easing::bounceInOut, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(Easing, CurvesStartAtZeroEndAtOneAndPassTheirKnownPoints)
{
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // Compared exactly, since an action's final value depends on the curve ending on 1.
        EXPECT_EQ(c.f(0), 0.0f);
        EXPECT_EQ(c.f(1), 1.0f);
        // Outside 0..1 (a long frame) the curves hold their end values.
        EXPECT_EQ(c.f(-0.5f), 0.0f);
        EXPECT_EQ(c.f(1.5f), 1.0f);
        EXPECT_NEAR(c.f(0.25f), c.at025, 1e-5);
        EXPECT_NEAR(c.f(0.5f), c.at05, 1e-5);
        EXPECT_NEAR(c.f(0.75f), c.at075, 1e-5);
    }
}

TEST(Easing, BounceOutTouchesDownThreeTimesBeforeTheEndAndStaysInRange)
{
    // The ball lands at 1/2.75, 2/2.75 and 2.5/2.75 before coming to rest at 1.
    EXPECT_NEAR(easing::bounceOut(1 / 2.75f), 1.0f, 1e-5);
    EXPECT_NEAR(easing::bounceOut(2 / 2.75f), 1.0f, 1e-5);
    EXPECT_NEAR(easing::bounceOut(2.5f / 2.75f), 1.0f, 1e-5);
    // Counts to 1000 inclusive so that both ends are sampled too.
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        EXPECT_GE(easing::bounceOut(t), 0.0f) << t;
        EXPECT_LE(easing::bounceOut(t), 1.0f) << t;
        EXPECT_GE(easing::bounceInOut(t), 0.0f) << t;
        EXPECT_LE(easing::bounceInOut(t), 1.0f) << t;
    }
}

TEST(Easing, MixIsExactAtBothEnds)
{
    // 0.1 + (0.7 - 0.1) * 1 is not 0.7 in floating point; the end must still be exact.
    EXPECT_EQ(easing::mix(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(easing::mix(0.1f, 0.7f, 0.0f), 0.1f);
    EXPECT_FLOAT_EQ(easing::mix(0.0f, 10.0f, 0.3f), 3.0f);
}

}  // namespace
