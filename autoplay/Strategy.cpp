/*
 * Chooses one task at a time by going down a fixed list of checks and returning the first
 * candidate that is not skipped. No plan is kept: each call decides again from the stored values,
 * so a finished task drops out once the game has saved its result. Only the given-up names, the
 * offer counts and the ratings count last through a visit, and next() clears them when the visit
 * number changes.
 */
#include "autoplay/Strategy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "autoplay/Forecast.h"
#include "autoplay/ShopTasks.h"
#include "autoplay/SpendTasks.h"

namespace {

bool owned(const StoreLines& store, int n)
{
    char key[40];
    std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", n);
    return store.number(key) == 1;
}

}  // namespace

bool Strategy::skipped(const std::string& name)
{
    // Asking counts as an offer, so this must run once per candidate; the thirty-first is refused.
    // Tasks are told apart by name alone, so two levels of one department share a count.
    return givenUp_.count(name) != 0 || ++offered_[name] > kOffersPerVisit;
}

bool Strategy::allCoinRecipesOwned(const StoreLines& store) const
{
    for (int n = 1; n <= book_.itemCount(); ++n)
        if (book_.item(n).lockType == 2 && !owned(store, n)) return false;
    return true;
}

int Strategy::certainPrice(int item, int rank) const
{
    // Indexed by rank, from free at 1 to the full cost at 4. A cost of 25 at rank 2 gives 7.5,
    // rounded up to 8 coins.
    static const double share[] = {0, 0, 0.3, 0.7, 1.0};
    if (rank < 1 || rank > 4) return 0;
    return static_cast<int>(std::ceil(book_.item(item).cost * share[rank]));
}

std::optional<ResearchTask::Order> Strategy::chooseResearch(const Memory::Scan& scan, const StoreLines& store) const
{
    if (scan.ranks.empty()) return std::nullopt;
    // Money for the lab comes first: invest, then look again.
    if (std::optional<SpendingRules::Investment> i = rules_.invest(store, 0, memory_); i && i->lab) return std::nullopt;
    if (scan.bestRank() == 1) return ResearchTask::Order{scan.bestItem(), false};
    // By the odds, then in the list's order.
    std::vector<std::pair<int, int>> byOdds;
    for (const auto& [item, rank] : scan.ranks) byOdds.push_back({rank, item});
    std::sort(byOdds.begin(), byOdds.end());
    // Coins are held back until the coin-only recipes are bought. The loop then takes the first
    // piece the coins cover, not always the best odds: with 10 coins, a rank 2 piece needing 12 is
    // passed over for a rank 3 piece needing 9.
    if (allCoinRecipesOwned(store) && store.number("Yugemi_FunctionTimeSavings") == 1)
        for (const auto& [rank, item] : byOdds)
            if (!memory_.noCoinOffer.count(item) && store.number("Yugemi_GaugeCoin") >= certainPrice(item, rank))
                return ResearchTask::Order{item, true};
    // Without coins, a piece of rank 4 is not ordered at all.
    if (byOdds.front().first < 4) return ResearchTask::Order{byOdds.front().second, false};
    return std::nullopt;
}

std::unique_ptr<Task> Strategy::next(const Screen& s, long long visit)
{
    if (visit != visit_) {
        visit_ = visit;
        givenUp_.clear();
        offered_.clear();
        ratingsThisVisit_ = 0;
    }
    const StoreLines& store = s.store();
    const double now = s.time();
    auto offer = [this](std::unique_ptr<Task> t) { return skipped(t->name()) ? nullptr : std::move(t); };

    if (Forecast::researchRunning(store) && Forecast::researchLeft(book_, store, now) <= 0)
        if (auto t = offer(std::make_unique<ReceiveResearchTask>(book_))) return t;
    // A sold-out sale still counts as running until it is collected, and no new sale is considered
    // before that.
    if (Forecast::saleRunning(store) && Forecast::saleLeft(book_, store, now) <= 0)
        if (auto t = offer(std::make_unique<CollectSaleTask>())) return t;

    int cheapest = 0;
    for (int n = 1; n <= book_.itemCount(); ++n)
        if (book_.item(n).lockType == 2 && !owned(store, n) &&
            (cheapest == 0 || book_.item(n).cost < book_.item(cheapest).cost))
            cheapest = n;
    // If the coins do not cover the cheapest, they cover no other.
    if (cheapest && store.number("Yugemi_GaugeCoin") >= book_.item(cheapest).cost)
        if (auto t = offer(std::make_unique<BuyRecipeTask>(cheapest))) return t;

    if (std::optional<SpendingRules::Investment> i = rules_.invest(store, now, memory_))
        if (auto t = offer(std::make_unique<InvestTask>(i->lab, i->department, i->levelNow))) return t;

    if (!Forecast::saleRunning(store)) {
        const bool mayRate = ratingsThisVisit_ < kRatingsPerVisit;
        if (std::optional<SetChooser::Choice> c = sets_.choose(store, now, memory_.ratings, mayRate)) {
            if (c->rateFirst) ++ratingsThisVisit_;
            if (auto t = offer(
                    std::make_unique<BuildSetTask>(c->items, c->rateFirst, memory_, store.number("Yugemi_SalesCount"))))
                return t;
        }
    }

    if (!Forecast::researchRunning(store)) {
        // An outdated scan sends the task to read the list again; with a fresh one it goes only if
        // there is something to order. The callback holds this object, which must outlive the
        // task.
        const bool fresh = memory_.scan.done && memory_.scan.readWith == ResearchTask::scanSignature(store);
        if (!fresh || chooseResearch(memory_.scan, store))
            if (auto t = offer(std::make_unique<ResearchTask>(
                    book_, memory_,
                    [this](const Memory::Scan& scan, const StoreLines& st) { return chooseResearch(scan, st); })))
                return t;
    }

    // Hiring follows the sale and research steps so that a newly started one can get a worker too.
    if (std::optional<SpendingRules::Hire> h = rules_.hire(store, now))
        if (auto t = offer(std::make_unique<HireTask>(h->lab, h->level))) return t;

    if (store.number("Yugemi_DailyIsTweet") == 0 && owned(store, kSharedPiece))
        if (auto t = offer(std::make_unique<ShareTask>(kSharedPiece))) return t;
    return nullptr;
}
