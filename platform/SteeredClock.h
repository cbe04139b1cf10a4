#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/WallClock.h"

// The window's wall clock for tests (`--clock EPOCH` without --headless): it stands at EPOCH
// and moves only when a line on the input says so, so a test of the real window never waits
// for the real time to pass. Lines:
//   advance S   moves the clock S whole seconds on (0 only asks)
// Each line is answered on the output once a frame has run at the new time (at once while the
// frame loop stands still, in the background): "now=T" and the status the owner adds, e.g.
// "now=1700000030 looking=0 watching=1 background=0"; a line it does not understand is answered
// "error: ...". The input is read without blocking, once a turn of the window's loop.
class SteeredClock {
public:
    using Status = std::function<std::string()>;

    SteeredClock(int64_t start, int inputFd, std::FILE* output, Status status);

    std::shared_ptr<engine::WallClock> clock() const { return clock_; }
    // At the start of each turn of the window's loop; `frameFollows` when the turn runs a frame.
    void turn(bool frameFollows);

private:
    void readInput();
    void obey(const std::string& line, bool frameFollows);
    void answer();

    std::shared_ptr<engine::ManualWallClock> clock_;
    int input_;
    std::FILE* output_;
    Status status_;
    std::string buffered_;
    int owed_ = 0;  // lines obeyed in the last turn, answered once its frame has run
};
