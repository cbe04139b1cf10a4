#pragma once

#include "autoplay/Task.h"

// Raises one department of the shop or the lab by a level on its investment screen.
class InvestTask : public Task {
public:
    InvestTask(bool lab, int department, long long levelBefore)
        : lab_(lab), department_(department), levelBefore_(levelBefore)
    {
    }
    std::string name() const override;
    std::string purpose() const override { return "investing"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

    // The department's name on its button: 1..4 of the shop, then of the lab.
    static const char* departmentName(bool lab, int department);

private:
    bool lab_;
    int department_;  // 1..4
    long long levelBefore_;
    bool refused_ = false;
};

// Hires a shop employee or a lab assistant of one level. The hire is done when the save shows
// a new start of work: the level alone cannot tell, since the last one hired may have been of
// the same level.
class HireTask : public Task {
public:
    HireTask(bool lab, int level) : lab_(lab), level_(level) {}
    std::string name() const override;
    std::string purpose() const override { return "hiring"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

private:
    bool lab_;
    int level_;
    bool refused_ = false;
    long long startedBefore_ = -1;  // the start of work the save showed when the task began
};

// Buys a coin-only recipe in the recipe book.
class BuyRecipeTask : public Task {
public:
    explicit BuyRecipeTask(int item) : item_(item) {}
    std::string name() const override { return "buy piece " + std::to_string(item_) + " with coins"; }
    std::string purpose() const override { return "buying recipes"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

private:
    int item_;
};

// Shares a recipe's picture from its card in the recipe book (a daily objective pays a coin).
class ShareTask : public Task {
public:
    explicit ShareTask(int item) : item_(item) {}
    std::string name() const override { return "share piece " + std::to_string(item_); }
    std::string purpose() const override { return "objectives"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

private:
    static constexpr int kShareWaits = 12;

    int item_;
    bool shared_ = false;
    int waits_ = 0;
};
