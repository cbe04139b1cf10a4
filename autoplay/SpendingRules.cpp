/*
 * Decides what the player's money goes to, reading the save and the visit clock and pressing
 * nothing itself. Investments are tried in a fixed order: a lab level when the order list has no
 * certain recipe, a shop expansion that pays back soon enough, then the cheapest level left if
 * enough money remains. Hiring is judged separately, by whether a worker brings the end of a
 * running sale or research forward to an earlier visit.
 */
#include "autoplay/SpendingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autoplay/Forecast.h"
#include "autoplay/LabTasks.h"

namespace {

constexpr int kSetSize = 5;

std::string key(const char* stem, int n)
{
    return stem + std::to_string(n);
}

}  // namespace

double SpendingRules::leftWith(double left, const BookWorker& w)
{
    const double work = w.minutes * 60.0;
    if (w.speed <= 1) return left;
    // A worker speeds things up only while at work. At speed 2 for 10 minutes, 1000 s left become
    // 500. With 2000 s left, the worker covers 1200 of them in 600 s and the other 800 run at the
    // normal pace, 1400 in all.
    return left <= work * w.speed ? left / w.speed : left - work * (w.speed - 1);
}

std::optional<SpendingRules::Investment> SpendingRules::labNeed(const StoreLines& store, const Memory& memory) const
{
    // The scan counts only if it is finished and was read under the signature the save gives now;
    // an outdated one raises no need.
    if (store.number("Yugemi_FunctionStudyInvest") != 1) return std::nullopt;
    if (!memory.scan.done || memory.scan.bestRank() == 1 || memory.scan.readWith != ResearchTask::scanSignature(store))
        return std::nullopt;
    int lowest = 0;
    long long level = GameBook::kTopLevel;
    for (int d = 1; d <= 4; ++d) {
        const long long l = store.number(key("Yugemi_LevelStudy_", d), 1);
        // Starting from the top level with a strict comparison leaves lowest at 0 when all four
        // are at the top, and gives a tie to the lower number.
        if (l < level) lowest = d, level = l;
    }
    if (lowest == 0) return std::nullopt;
    return Investment{true, lowest, level, book_.labPrice(static_cast<int>(level) + 1),
                      "the order list has no certain recipe"};
}

std::optional<SpendingRules::Investment> SpendingRules::expansionThatPays(const StoreLines& store, double now) const
{
    if (store.number("Yugemi_FunctionStoreInvest") != 1 || store.number("Yugemi_FunctionStoreInvest_1") != 1)
        return std::nullopt;
    const int level = static_cast<int>(store.number("Yugemi_LevelStore_1", 1));
    if (level >= GameBook::kTopLevel) return std::nullopt;
    int dearest = 0;
    for (int n = 1; n <= book_.itemCount(); ++n) {
        char k[40];
        std::snprintf(k, sizeof k, "Yugemi_PossessRecipe_1_%03d", n);
        if (store.number(k) == 1) dearest = std::max(dearest, book_.item(n).price);
    }
    // Sets a visit collects at a level: a sale longer than the gap between visits is collected
    // only every so many visits.
    auto setsPerVisit = [&](int l) {
        // With visits every 3600 s, a sale of 5400 s is collected at every second visit, so 20
        // sets count as 10 a visit. The small subtraction keeps a quotient that should be whole
        // from being rounded up by floating-point error.
        const double length = static_cast<double>(book_.secondsPerSet(l)) * book_.shelfCount(l) *
                              book_.promotionFactor(static_cast<int>(store.number("Yugemi_LevelStore_2", 1)));
        const double visitsPerSale = std::max(1.0, std::ceil(length / visits_.interval() - 1e-9));
        return book_.shelfCount(l) / visitsPerSale;
    };
    const double gainPerVisit = (setsPerVisit(level + 1) - setsPerVisit(level)) * kSetSize * dearest;
    const long long price = book_.shopPrice(1, level + 1);
    // A bigger shelf can gain nothing or even lose when its longer sale slips to a later visit,
    // and with no piece owned the gain is 0. Leaving here also keeps the division below from a
    // zero or negative gain.
    if (gainPerVisit <= 0) return std::nullopt;
    const double visitsPerDay = 86400.0 / visits_.interval();
    // At 24 visits a day and a gain of 1000 a visit, a price of 48000 is back in 2 days.
    const double days = static_cast<double>(price) / (gainPerVisit * visitsPerDay);
    if (days > kPaybackDays) return std::nullopt;
    (void)now;
    char reason[96];
    std::snprintf(reason, sizeof reason, "pays back in %.1f days", days);
    return Investment{false, 1, level, price, reason};
}

std::optional<SpendingRules::Investment> SpendingRules::cheapestLeft(const StoreLines& store) const
{
    std::optional<Investment> best;
    auto consider = [&best](Investment i) {
        // The strict comparison keeps the first of equal prices, so the shop goes before the lab
        // and lower numbers before higher ones.
        if (!best || i.price < best->price) best = i;
    };
    if (store.number("Yugemi_FunctionStoreInvest") == 1)
        for (int d = 1; d <= 4; ++d) {
            const long long level = store.number(key("Yugemi_LevelStore_", d), 1);
            if (store.number(key("Yugemi_FunctionStoreInvest_", d)) == 1 && level < GameBook::kTopLevel)
                consider({false, d, level, book_.shopPrice(d, static_cast<int>(level) + 1), "money to spare"});
        }
    if (store.number("Yugemi_FunctionStudyInvest") == 1)
        for (int d = 1; d <= 4; ++d) {
            const long long level = store.number(key("Yugemi_LevelStudy_", d), 1);
            if (level < GameBook::kTopLevel)
                consider({true, d, level, book_.labPrice(static_cast<int>(level) + 1), "money to spare"});
        }
    return best;
}

std::optional<SpendingRules::Investment> SpendingRules::invest(const StoreLines& store, double now,
                                                               const Memory& memory) const
{
    const long long money = store.number("Yugemi_GaugeMoney");
    const std::optional<Investment> lab = labNeed(store, memory);
    // A need that cannot be paid yet returns nothing instead of falling through, so the money is
    // saved for it and not spent on a cheaper level. The expansion below works the same way.
    if (lab) return money >= lab->price ? lab : std::nullopt;
    const std::optional<Investment> expansion = expansionThatPays(store, now);
    if (expansion) return money >= expansion->price ? expansion : std::nullopt;
    const std::optional<Investment> spare = cheapestLeft(store);
    if (!spare) return std::nullopt;
    // The reserve is the price of the next expansion plus that of the next level of the lowest lab
    // department, each only if open and below the top. With 1000 in hand, a spare level at 200 is
    // bought against a reserve of 700 but not against one of 900.
    long long reserve = 0;
    if (store.number("Yugemi_FunctionStoreInvest_1") == 1) {
        const int level = static_cast<int>(store.number("Yugemi_LevelStore_1", 1));
        if (level < GameBook::kTopLevel) reserve += book_.shopPrice(1, level + 1);
    }
    if (store.number("Yugemi_FunctionStudyInvest") == 1) {
        long long lowest = GameBook::kTopLevel;
        for (int d = 1; d <= 4; ++d) lowest = std::min(lowest, store.number(key("Yugemi_LevelStudy_", d), 1));
        if (lowest < GameBook::kTopLevel) reserve += book_.labPrice(static_cast<int>(lowest) + 1);
    }
    if (money - spare->price >= reserve) return spare;
    return std::nullopt;
}

std::optional<SpendingRules::Hire> SpendingRules::hire(const StoreLines& store, double now) const
{
    const long long money = store.number("Yugemi_GaugeMoney");
    auto idle = [&](const char* setTime, const char* setLevel, const std::vector<BookWorker>& table) {
        const long long at = store.number(setTime), level = store.number(setLevel);
        // No recorded start, or a level outside the table, means nobody is at work. This test also
        // protects the table index below.
        if (at <= 0 || level < 1 || level > static_cast<long long>(table.size())) return true;
        return at + table[static_cast<size_t>(level - 1)].minutes * 60.0 <= now;
    };
    auto pick = [&](double left, const std::vector<BookWorker>& table, int levels, double wageLimit) -> int {
        const double seen = visits_.seenAt(now, now + left);
        int chosen = 0;
        for (int l = 1; l <= levels && l <= static_cast<int>(table.size()); ++l) {
            const BookWorker& w = table[static_cast<size_t>(l - 1)];
            if (w.paidInCoins || w.price > money || w.price > wageLimit) continue;
            // Finishing sooner is worth a wage only if an earlier visit sees it. With visits at 60
            // and 120 minutes, cutting 70 minutes to 65 changes nothing, while cutting it to 50
            // does. Among the workers that pass, the cheapest is taken.
            if (visits_.seenAt(now, now + leftWith(left, w)) >= seen) continue;
            if (chosen == 0 || w.price < table[static_cast<size_t>(chosen - 1)].price) chosen = l;
        }
        return chosen;
    };
    // The shop comes first and one call returns at most one hire; the lab is considered when the
    // shop yields none.
    if (!style_.noStaff && store.number("Yugemi_FunctionStoreEmployee") == 1 && Forecast::saleRunning(store) &&
        idle("Yugemi_ManageEmployeeSetTime", "Yugemi_ManageEmployeeSetLevel", book_.shopStaff())) {
        const double left = Forecast::saleLeft(book_, store, now);
        // The shop wage is limited to a share of what the running sale brings in, whereas the
        // assistant's below is limited to a share of the money in hand.
        const double takings =
            static_cast<double>(store.number("Yugemi_StoreOnigiriCount") * store.number("Yugemi_StoreOnigiriPrice"));
        if (left > 0)
            if (int l = pick(left, book_.shopStaff(), static_cast<int>(store.number("Yugemi_LevelStore_3", 1)),
                             takings * kShopWageShare))
                return Hire{false, l, "brings the sale's end to an earlier visit"};
    }
    if (!style_.noAssistants && store.number("Yugemi_FunctionStudyResearchWorker") == 1 &&
        Forecast::researchRunning(store) &&
        idle("Yugemi_ResearchWorkerSetTime", "Yugemi_ResearchWorkerSetLevel", book_.labAssistants())) {
        const double left = Forecast::researchLeft(book_, store, now);
        if (left > 0)
            if (int l = pick(left, book_.labAssistants(), static_cast<int>(book_.labAssistants().size()),
                             static_cast<double>(money) * kLabWageShare))
                return Hire{true, l, "brings the research's end to an earlier visit"};
    }
    return std::nullopt;
}
