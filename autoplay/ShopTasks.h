#pragma once

#include <vector>

#include "autoplay/Memory.h"
#include "autoplay/Task.h"

// Collects the sold-out sale: the collect button (or the register), then the result is closed.
class CollectSaleTask : public Task {
public:
    std::string name() const override { return "collect the sale"; }
    std::string purpose() const override { return "selling"; }
    Move next(const Screen& s) override;

private:
    // The start of the sale being collected: a tutorial stage on the way may collect it and
    // start another, which is not this task's to wait for.
    long long saleStart_ = 0;
};

// Builds a set on the stand and presses the sale button; the sale confirmation shows the set's
// stars, which are remembered. Then it either confirms (the sale starts) or, when it only
// reads the stars, declines and leaves the stand as it is.
class BuildSetTask : public Task {
public:
    BuildSetTask(std::vector<int> items, bool rateOnly, Memory& memory, long long salesBefore);
    std::string name() const override;
    std::string purpose() const override { return "selling"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

private:
    std::vector<int> items_;  // sorted
    bool rateOnly_;
    Memory& memory_;
    long long salesBefore_;
    bool rated_ = false;
};
