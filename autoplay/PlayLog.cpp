/*
 * Turns a stream of looks at the game into milestones, totals, time shares and chart samples by
 * comparing the store of each usable look with the one before it. observe() does this and keeps
 * the latest store in last_, which visitEnded() and missingRecipes() read later. Milestones are
 * keyed by name: the constructor lays the names out in report order and mark() files the first
 * sighting, so both must build a name with the same helper.
 */
#include "autoplay/PlayLog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "autoplay/Forecast.h"

namespace {

const int kStages[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
// longestIdleRun() looks up the mark equal to the book's item count, so that count has to be
// listed here for the run to stop at the last recipe.
const int kRecipeMarks[] = {10, 25, 50, 75, 90, 100};

long long delta(const StoreLines& before, const StoreLines& after, const std::string& key)
{
    return after.number(key) - before.number(key);
}

}  // namespace

const char* const PlayLog::kFirstInvestment = "first investment";

std::string PlayLog::stageStart(int stage)
{
    return "tutorial stage " + std::to_string(stage) + " starts";
}

std::string PlayLog::stageEnd(int stage)
{
    return "tutorial stage " + std::to_string(stage) + " ends";
}

std::string PlayLog::expansion(int level)
{
    return "shop expansion level " + std::to_string(level) +
           (level == GameBook::kTopLevel ? " (the largest shop)" : "");
}

std::string PlayLog::recipeCount(int count)
{
    return std::to_string(count) + " recipes";
}

PlayLog::PlayLog(const GameBook& book, double start) : book_(book), start_(start), lastTime_(start), visitStart_(start)
{
    for (int stage : kStages) {
        order_.push_back(stageStart(stage));
        order_.push_back(stageEnd(stage));
    }
    order_.push_back(kFirstInvestment);
    for (int level = 2; level <= GameBook::kTopLevel; ++level) order_.push_back(expansion(level));
    for (int count : kRecipeMarks) order_.push_back(recipeCount(count));
}

// The number is padded to three digits, so item 7 is looked up as Yugemi_PossessRecipe_1_007; only
// the value 1 counts as owned.
long long PlayLog::countRecipes(const StoreLines& store) const
{
    long long n = 0;
    for (int i = 1; i <= book_.itemCount(); ++i) {
        char key[40];
        std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", i);
        if (store.number(key) == 1) ++n;
    }
    return n;
}

std::string PlayLog::saleKind(const StoreLines& store) const
{
    std::vector<int> items;
    for (int i = 1; i <= 5; ++i)
        items.push_back(static_cast<int>(store.number("Yugemi_StoreOnigiriNo_" + std::to_string(i))));
    // Whole vectors are compared, so slots 9, 2, 5, 2, 1 become 1, 2, 2, 5, 9, and the book's sets
    // must be in ascending order to match. A recommended set is reported as such whatever its
    // stars.
    std::sort(items.begin(), items.end());
    for (const BookSet& r : book_.recommended())
        if (r.items == items) return "recommended";
    const long long stars = store.number("Yugemi_StoreOnigiriPopularity");
    if (stars >= 5) return "five stars";
    if (stars == 4) return "four-star combination";
    return "plain";
}

// Counts visits missing from activeVisits_ and starts again at each active one: with six visits
// and activity on 2 and 5, the runs are 1, 2 and 1, so the answer is 2. A visit with no usable
// look counts as idle.
long long PlayLog::longestIdleRun() const
{
    auto last = seen_.find(recipeCount(book_.itemCount()));
    const long long until = last != seen_.end() ? last->second.visit : visits_;
    long long longest = 0, run = 0;
    for (long long v = 1; v <= until; ++v) {
        run = activeVisits_.count(v) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Only the first sighting is kept, so observe() can call this on every look for conditions that
// stay true.
void PlayLog::mark(const std::string& name, double time, long long visit)
{
    if (seen_.count(name)) return;
    seen_[name] = Milestone{name, time - start_, visit};
}

// Charges the time between two looks to the state at the earlier one. With 600 s between them and
// 200 s of selling left, 200 s go to the busy share and 400 s to the waiting one; with nothing
// running the whole span is idle.
void PlayLog::account(const StoreLines& before, double from, double to)
{
    const double span = to - from;
    if (span <= 0) return;
    auto split = [&](bool running, double left, const char* busy, const char* waiting, const char* idle) {
        if (!running) {
            shares_[idle] += span;
            return;
        }
        const double busyPart = std::clamp(left, 0.0, span);
        shares_[busy] += busyPart;
        shares_[waiting] += span - busyPart;
    };
    split(Forecast::saleRunning(before), Forecast::saleLeft(book_, before, from), "counter selling",
          "counter sold out, not yet collected", "counter empty");
    split(Forecast::researchRunning(before), Forecast::researchLeft(book_, before, from), "lab researching",
          "lab finished, book not yet opened", "lab idle");
}

void PlayLog::observe(const Screen& s, long long visit)
{
    const StoreLines& now = s.store();
    const double t = s.time();
    visits_ = std::max(visits_, visit);
    // A skipped look leaves last_ and lastTime_ alone, so the next usable one is compared across
    // the gap and its time is still charged.
    if (!s.main() || s.loading() || now.values().empty()) return;
    recipes_ = countRecipes(now);

    for (int stage : kStages) {
        const std::string progress = "Yugemi_TutorialProgress_" + std::to_string(stage) + "_0";
        if (now.number("Yugemi_TutorialStage") == stage) mark(stageStart(stage), t, visit);
        // A stage can begin and end between two looks; its start is then marked with the same time
        // as its end.
        if (now.number(progress) == 2) {
            mark(stageStart(stage), t, visit);
            mark(stageEnd(stage), t, visit);
        }
    }
    for (int d = 1; d <= 4; ++d)
        if (now.number("Yugemi_LevelStore_" + std::to_string(d), 1) > 1 ||
            now.number("Yugemi_LevelStudy_" + std::to_string(d), 1) > 1)
            mark(kFirstInvestment, t, visit);
    for (int level = 2; level <= now.number("Yugemi_LevelStore_1", 1) && level <= GameBook::kTopLevel; ++level)
        mark(expansion(level), t, visit);
    for (int count : kRecipeMarks)
        if (recipes_ >= count) mark(recipeCount(count), t, visit);

    if (last_) {
        const StoreLines& was = *last_;
        account(was, lastTime_, t);
        const long long money = delta(was, now, "Yugemi_GaugeMoney"), coins = delta(was, now, "Yugemi_GaugeCoin");
        // Only the net change is known: earning 500 and spending 200 between two looks adds 300 to
        // the earnings and nothing to the spending.
        totals_[money > 0 ? "money earned" : "money spent"] += std::abs(money);
        totals_[coins > 0 ? "coins earned" : "coins spent"] += std::abs(coins);
        bool active = false;
        if (was.number("Yugemi_StoreOnigiriSetTime") > 0 && now.number("Yugemi_StoreOnigiriSetTime") == 0) {
            ++totals_["sales collected"];
            ++salesByKind_[saleKind(was)];
            if (money > 0) totals_["takings of the sales"] += money;
        }
        totals_["sales started"] += std::max(0LL, delta(was, now, "Yugemi_SalesCount"));
        const long long researchWas = was.number("Yugemi_StudyRecipeSetTime"),
                        researchNow = now.number("Yugemi_StudyRecipeSetTime");
        // A set time that differs from the old one is a new order, even when no look in between
        // showed the lab without research.
        if (researchNow > 0 && researchNow != researchWas) {
            ++totals_["researches ordered"];
            active = true;
        }
        // The outcome is drawn when the research is ordered.
        if (researchWas > 0 && researchNow == 0)
            ++totals_[was.number("Yugemi_StudyRecipeSuccess") == 1 ? "researches succeeded" : "researches missed"];
        for (int i = 1; i <= book_.itemCount(); ++i) {
            char key[40];
            std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", i);
            if (book_.item(i).lockType == 2 && was.number(key) != 1 && now.number(key) == 1) {
                ++totals_["recipes bought with coins"];
                active = true;
            }
        }
        for (int d = 1; d <= 4; ++d) {
            const long long shop = std::max(0LL, delta(was, now, "Yugemi_LevelStore_" + std::to_string(d)));
            const long long lab = std::max(0LL, delta(was, now, "Yugemi_LevelStudy_" + std::to_string(d)));
            totals_["shop levels bought"] += shop;
            totals_["lab levels bought"] += lab;
            if (shop + lab > 0) {
                lastInvestment_ = t - start_;
                active = true;
            }
        }
        const std::pair<const char*, const char*> hires[] = {{"Yugemi_ManageEmployeeSetTime", "shop staff hired"},
                                                             {"Yugemi_ResearchWorkerSetTime", "lab assistants hired"}};
        for (const auto& [key, total] : hires)
            if (now.number(key) > 0 && now.number(key) != was.number(key)) {
                ++totals_[total];
                active = true;
            }
        if (active) activeVisits_.insert(visit);
        // Has to follow the money totals above, so that what this same look earned is included;
        // the first value is kept.
        if (!earnedByLastRecipe_ && recipes_ >= book_.itemCount()) earnedByLastRecipe_ = totals_["money earned"];
    } else {
        samples_.push_back({t - start_, now.number("Yugemi_GaugeMoney"), now.number("Yugemi_GaugeCoin"), recipes_,
                            now.number("Yugemi_LevelStore_1", 1)});
    }
    // Must come last: was, above, refers to the stored look, and replacing it earlier would make
    // every difference zero.
    last_ = now;
    lastTime_ = t;
}

// visitStarted() has to be called for each visit, or the time since the older start is added
// again. The sample pairs the closing time with the store of the last usable look.
void PlayLog::visitEnded(const Screen& s)
{
    inGame_ += std::max(0.0, s.time() - visitStart_);
    if (!last_) return;
    const StoreLines& now = *last_;
    samples_.push_back({s.time() - start_, now.number("Yugemi_GaugeMoney"), now.number("Yugemi_GaugeCoin"),
                        countRecipes(now), now.number("Yugemi_LevelStore_1", 1)});
}

// Also empty before the first usable look, so an empty list alone does not mean that all are
// owned.
std::vector<int> PlayLog::missingRecipes() const
{
    std::vector<int> out;
    if (!last_) return out;
    for (int i = 1; i <= book_.itemCount(); ++i) {
        char key[40];
        std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", i);
        if (last_->number(key) != 1) out.push_back(i);
    }
    return out;
}

std::vector<PlayLog::Milestone> PlayLog::milestones() const
{
    std::vector<Milestone> out;
    for (const std::string& name : order_) {
        auto it = seen_.find(name);
        out.push_back(it != seen_.end() ? it->second : Milestone{name, std::nullopt, 0});
    }
    return out;
}
