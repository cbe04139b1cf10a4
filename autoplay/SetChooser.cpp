/*
 * Lists the sets of five that could go on sale and picks the one that earns the most per second
 * until it is collected. The candidates are read from the save, those already sold that day are
 * dropped while other sets remain, and each one left is scored from its price, the forecast length
 * of the sale and the visit clock. Ratings are looked up by a text key that does not depend on the
 * order of the pieces. The answer is either a set to sell or a set whose stars should be read
 * first.
 */
#include "autoplay/SetChooser.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "autoplay/Forecast.h"

namespace {

constexpr int kSetSize = 5;

bool owned(const StoreLines& store, int n)
{
    char key[40];
    std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", n);
    return store.number(key) == 1;
}

// Every multiset of five indices into `count` pieces.
void multisets(int count, int from, std::vector<int>& partial, std::vector<std::vector<int>>& out)
{
    if (static_cast<int>(partial.size()) == kSetSize) {
        out.push_back(partial);
        return;
    }
    for (int i = from; i < count; ++i) {
        partial.push_back(i);
        // Passing i rather than i + 1 lets a piece repeat, and never stepping back below it yields
        // each combination once. Six pieces give 252 sets, one piece gives a single set of five
        // alike, and none gives nothing.
        multisets(count, i, partial, out);
        partial.pop_back();
    }
}

}  // namespace

std::string SetChooser::key(const std::vector<int>& items)
{
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::string k;
    char part[8];
    for (int n : sorted) {
        std::snprintf(part, sizeof part, "%03d", n);
        k += part;
    }
    return k;
}

std::vector<std::vector<int>> SetChooser::candidates(const StoreLines& store) const
{
    std::vector<int> pieces;
    for (int n = 1; n <= book_.itemCount(); ++n)
        if (owned(store, n)) pieces.push_back(n);
    // The stable sort leaves equally dear pieces in number order, so the cut to six below falls
    // the same way each time.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [this](int a, int b) { return book_.item(a).price > book_.item(b).price; });
    if (pieces.size() > static_cast<size_t>(kDearestPieces)) pieces.resize(kDearestPieces);

    std::vector<std::vector<int>> out;
    std::vector<std::vector<int>> picks;
    std::vector<int> partial;
    multisets(static_cast<int>(pieces.size()), 0, partial, picks);
    for (const auto& pick : picks) {
        std::vector<int> set;
        for (int i : pick) set.push_back(pieces[static_cast<size_t>(i)]);
        std::sort(set.begin(), set.end());
        out.push_back(set);
    }
    // The famous combinations the player has learned, once every piece of one is owned.
    for (const BookSet& set : book_.famous())
        if (std::all_of(set.items.begin(), set.items.end(), [&store](int n) { return owned(store, n); }))
            out.push_back(set.items);
    // The recommended sets show in the builder once market research is open, one per level.
    if (store.number("Yugemi_FunctionStoreInvest_4") == 1) {
        const long long unlocked = store.number("Yugemi_LevelStore_4", 1);
        for (long long r = 0; r < unlocked && r < static_cast<long long>(book_.recommended().size()); ++r) {
            const auto& set = book_.recommended()[static_cast<size_t>(r)].items;
            if (std::all_of(set.begin(), set.end(), [&store](int n) { return owned(store, n); })) out.push_back(set);
        }
    }
    return out;
}

double SetChooser::score(const std::vector<int>& items, int stars, const StoreLines& store, double now) const
{
    long long price = 0;
    for (int n : items) price += book_.item(n).price;
    const int count = book_.shelfCount(static_cast<int>(store.number("Yugemi_LevelStore_1", 1)));
    const double length = static_cast<double>(Forecast::saleLength(book_, store, stars));
    const double seen = visits_.seenAt(now, now + length);
    // Stars act only through the length of the sale, not through the takings. Ten sets at 500
    // each, collected after 1000 s, score 5; the floor of one second prevents a division by zero.
    return static_cast<double>(count * price) / std::max(1.0, seen - now);
}

std::optional<SetChooser::Choice> SetChooser::choose(const StoreLines& store, double now, const Ratings& ratings,
                                                     bool mayRate) const
{
    std::vector<std::vector<int>> sets = candidates(store);
    if (sets.empty()) return std::nullopt;
    if (store.number("Yugemi_DailySalesKinds") < kKindsForObjectives) {
        std::set<std::string> soldToday;
        for (int i = 0; i < 10; ++i) {
            auto it = store.values().find("Yugemi_DailySalesSet_" + std::to_string(i));
            if (it != store.values().end() && !it->second.empty()) soldToday.insert(it->second);
        }
        std::vector<std::vector<int>> fresh;
        for (const auto& s : sets)
            if (!soldToday.count(key(s))) fresh.push_back(s);
        // When every candidate was already sold today the full list stays, so there is still
        // something to sell. The list must not change after this point, because the pointers below
        // refer into it.
        if (!fresh.empty()) sets = fresh;
    }
    // Without stars every set is scored as a plain one: the dearest wins.
    const bool starsShown = store.number("Yugemi_FunctionStar") == 1 && !style_.ignoreStars;
    // The stars of the recommended and the famous sets are known without reading them.
    Ratings known = ratings;
    // A rating already read off the game wins, since emplace leaves an existing key alone.
    for (const auto* list : {&book_.recommended(), &book_.famous()})
        for (const BookSet& set : *list) known.emplace(key(set.items), set.stars);
    const std::vector<int>* best = nullptr;
    double bestScore = -1;
    const std::vector<int>* tryFirst = nullptr;
    double tryScore = -1;
    const std::vector<int>* fallback = nullptr;
    double fallbackScore = -1;
    for (const auto& s : sets) {
        auto rated = known.find(key(s));
        if (rated != known.end() || !starsShown) {
            const double v = score(s, rated != known.end() && starsShown ? rated->second : 3, store, now);
            if (v > bestScore) best = &s, bestScore = v;
            continue;
        }
        // One and five stars bracket what an unrated set can earn. If both give the same score,
        // the stars cannot matter and the set competes as if it were known.
        const double low = score(s, 1, store, now), high = score(s, 5, store, now);
        if (low == high) {
            if (low > bestScore) best = &s, bestScore = low;
            continue;
        }
        if (high > tryScore) tryFirst = &s, tryScore = high;
        if (low > fallbackScore) fallback = &s, fallbackScore = low;
    }
    // With a known best of 10 and an unrated set between 8 and 12, the unrated one is read first,
    // as it might win. When reading is not allowed, its 8 loses to the 10 and the known set is
    // sold.
    if (tryFirst && mayRate && tryScore > bestScore) return Choice{*tryFirst, true};
    if (best && bestScore >= fallbackScore) return Choice{*best, false};
    return Choice{fallback ? *fallback : *best, false};
}
