#pragma once

#include <cstdint>

namespace engine {

// Whole seconds since the epoch. Every stored time of the game comes from here.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t now() const = 0;
};

// The system clock.
class SystemWallClock : public WallClock {
public:
    int64_t now() const override;
};

// A clock that moves only when told to (headless runs and tests).
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(int64_t start) : seconds_(start) {}
    int64_t now() const override { return seconds_; }
    void set(int64_t seconds) { seconds_ = seconds; }

private:
    int64_t seconds_;
};

}  // namespace engine
