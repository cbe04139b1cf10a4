/*
 * Reads the C library's calendar time in whole seconds.
 */
#include "engine/runtime/WallClock.h"

#include <ctime>

namespace engine {

int64_t SystemWallClock::now() const
{
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace engine
