#include "shop/StarShow.h"

namespace {
constexpr int kOrders3[] = {1, 0, 2};
constexpr int kOrders4[] = {2, 0, 1, 3};
constexpr int kOrders5[] = {3, 1, 0, 2, 4};
// The show may take at most this share of the remaining time.
constexpr float kShareOfRemaining = 0.5f;
}  // namespace

int StarShow::order(int i, int n)
{
    if (i < 0 || i >= n) return i;
    switch (n) {
        case 3:
            return kOrders3[i];
        case 4:
            return kOrders4[i];
        case 5:
            return kOrders5[i];
        default:
            return i;
    }
}

StarShow StarShow::timing(int b, int n, float remaining)
{
    StarShow t;
    t.delay = static_cast<float>(b);
    t.show = kShowTime;
    t.hold = static_cast<float>(n - b);
    t.fly = kFlyTime;
    // Every star ends at n + 1.5 s; longer than half the remaining time squeezes them all.
    const float length = static_cast<float>(n) + kShowTime + kFlyTime;
    if (length > remaining * kShareOfRemaining) {
        const float k = (remaining / length) * kShareOfRemaining;
        t.delay *= k;
        t.show *= k;
        t.hold *= k;
        t.fly *= k;
    }
    return t;
}
