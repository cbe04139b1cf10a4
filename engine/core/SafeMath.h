#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// a + b clamped to the int range: money and counters never wrap around.
inline int saturatingAdd(int a, int b)
{
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace engine
