#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "autoplay/GameBook.h"
#include "autoplay/LabTasks.h"
#include "autoplay/Memory.h"
#include "autoplay/SetChooser.h"
#include "autoplay/SpendingRules.h"
#include "autoplay/Task.h"
#include "autoplay/VisitClock.h"

// The autoplayer's policy: what to do next on a visit, in this order:
//   open a finished research's book; collect a sold-out sale; buy the cheapest coin-only
//   recipe the coins pay for; invest (SpendingRules); start a sale with the best set
//   (SetChooser, reading the stars of up to three new sets a visit); order a research of the
//   piece with the best odds (coins make it certain once every coin-only recipe is owned);
//   hire (SpendingRules); share a recipe once a day for the daily objective's coin.
// What cannot be done on a visit is left for the next.
class Strategy {
public:
    Strategy(const GameBook& book, const VisitClock& visits, Memory& memory, PlayStyle style = {})
        : book_(book), memory_(memory), sets_(book, visits, style), rules_(book, visits, style)
    {
    }

    // The next task, or null when nothing is left to do on this visit.
    std::unique_ptr<Task> next(const Screen& s, long long visit);
    // A task given up is not offered again on the same visit (`name` as it was offered).
    void gaveUp(const std::string& name) { givenUp_.insert(name); }

    // The research to order from what the order list showed (public for the tests).
    std::optional<ResearchTask::Order> chooseResearch(const Memory::Scan& scan, const StoreLines& store) const;
    // Coins that make a research of `item` at `rank` certain.
    int certainPrice(int item, int rank) const;

    static constexpr int kRatingsPerVisit = 3;
    // A task offered this often on one visit is going round in circles: it waits for the next.
    static constexpr int kOffersPerVisit = 30;
    // The piece shared for the objective: the first, owned from the start.
    static constexpr int kSharedPiece = 1;

private:
    bool allCoinRecipesOwned(const StoreLines& store) const;
    bool skipped(const std::string& name);

    const GameBook& book_;
    Memory& memory_;
    SetChooser sets_;
    SpendingRules rules_;
    std::set<std::string> givenUp_;
    std::map<std::string, int> offered_;
    long long visit_ = -1;
    int ratingsThisVisit_ = 0;
};
