#pragma once

#include <optional>
#include <string>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/GameBook.h"
#include "autoplay/Memory.h"
#include "autoplay/VisitClock.h"
#include "drive/StoreLines.h"

// When money goes into an investment or a worker, in this order:
// 1. the lab, when the order list offers no certain recipe: the lowest lab department (the
//    first on the screen among equals); the player saves for it before anything else;
// 2. shop expansion, when the sets it adds to a visit's sale (at the price of the set sold
//    now) earn its price back within two days of visits; the player saves for it too;
// 3. money to spare (more than those two next levels cost together): the cheapest level left
//    in any department the game has opened.
// A worker pays when it brings the end of the running sale or research to an earlier visit
// (or into the visit under way) for a wage under a quarter of the sale's takings (the
// research: a tenth of the money in hand); only workers paid in money count, coins buy recipes.
// The play style may rule out staff or assistants altogether.
class SpendingRules {
public:
    struct Investment {
        bool lab = false;
        int department = 0;  // 1..4
        long long levelNow = 1;
        long long price = 0;
        std::string reason;
    };
    struct Hire {
        bool lab = false;
        int level = 0;
        std::string reason;
    };

    SpendingRules(const GameBook& book, const VisitClock& visits, PlayStyle style = {})
        : book_(book), visits_(visits), style_(style)
    {
    }

    // The investment to make now; nothing when none is due or the money is kept for one.
    std::optional<Investment> invest(const StoreLines& store, double now, const Memory& memory) const;
    std::optional<Hire> hire(const StoreLines& store, double now) const;

    static constexpr double kPaybackDays = 2;
    static constexpr double kShopWageShare = 0.25;
    static constexpr double kLabWageShare = 0.1;

private:
    std::optional<Investment> labNeed(const StoreLines& store, const Memory& memory) const;
    std::optional<Investment> expansionThatPays(const StoreLines& store, double now) const;
    std::optional<Investment> cheapestLeft(const StoreLines& store) const;
    // The end of a process `left` seconds away with a worker of `w` starting now.
    static double leftWith(double left, const BookWorker& w);

    const GameBook& book_;
    const VisitClock& visits_;
    PlayStyle style_;
};
