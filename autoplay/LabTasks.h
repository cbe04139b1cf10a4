#pragma once

#include <functional>
#include <map>
#include <optional>

#include "autoplay/GameBook.h"
#include "autoplay/Memory.h"
#include "autoplay/Task.h"

// Opens the finished research's book and, on a success, receives the recipe.
class ReceiveResearchTask : public Task {
public:
    explicit ReceiveResearchTask(const GameBook& book) : book_(book) {}
    std::string name() const override { return "open the research's book"; }
    std::string purpose() const override { return "research"; }
    Move next(const Screen& s) override;

private:
    const GameBook& book_;
};

// Looks through the order list for the pieces with the best odds (the rank badge of each piece
// not owned yet), then orders the one its rule picks from what it saw, with coins when told.
class ResearchTask : public Task {
public:
    struct Order {
        int item = 0;
        bool withCoins = false;
    };
    // Picks the order from what the list showed; nothing when no research is worth it now.
    using Decide = std::function<std::optional<Order>(const Memory::Scan&, const StoreLines&)>;

    ResearchTask(const GameBook& book, Memory& memory, Decide decide)
        : book_(book), memory_(memory), decide_(std::move(decide))
    {
    }
    std::string name() const override;
    std::string purpose() const override { return "research"; }
    Move next(const Screen& s) override;
    std::optional<Move> answer(const Screen& s) override;

    // What the scan depends on: the recipes owned and the lab's levels.
    static std::string scanSignature(const StoreLines& store);

private:
    Move scan(const Screen& s, const ScreenNode& list);

    const GameBook& book_;
    Memory& memory_;
    Decide decide_;
    std::map<int, int> seen_;  // piece -> rank badge, for the pieces not owned
    int lastSeen_ = 0;         // the highest piece number whose tile was in view
    std::optional<Order> order_;
    bool declined_ = false;
};
