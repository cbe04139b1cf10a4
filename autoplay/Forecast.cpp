#include "autoplay/Forecast.h"

#include <cmath>

namespace Forecast {

namespace {
// Far below zero, so a check for "zero or less is over" also holds when nothing runs.
constexpr double kNone = -1e9;
}

double ratingFactor(int stars, bool starsShown)
{
    static const double table[] = {1.0, 2.0, 1.5, 1.0, 0.5, 0.2};
    if (!starsShown || stars < 1 || stars > 5) return 1.0;
    return table[stars];
}

long long saleLength(const GameBook& book, const StoreLines& store, int stars)
{
    const int level = static_cast<int>(store.number("Yugemi_LevelStore_1", 1));
    const int count = book.shelfCount(level);
    const float base = static_cast<float>(count * book.secondsPerSet(level));
    const float p = static_cast<float>(book.promotionFactor(static_cast<int>(store.number("Yugemi_LevelStore_2", 1))));
    const float f = static_cast<float>(ratingFactor(stars, store.number("Yugemi_FunctionStar") == 1));
    return static_cast<long long>(base * p * f);
}

double workerSaving(double a, double b, double p, double start, double end)
{
    if (p <= 0 || b < start || end < a) return 0;
    double d = 0;
    if (a <= start)
        d = start + (b - start) * p > end ? (end - start) / p : b - start;
    else
        d = (b >= end || a + (b - a) * p > end) ? (end - a) / p : b - a;
    return std::trunc(d * (p - 1));
}

double saleLeft(const GameBook& book, const StoreLines& store, double now)
{
    if (!saleRunning(store)) return kNone;
    const double start = static_cast<double>(store.number("Yugemi_StoreOnigiriSetTime"));
    const double end = static_cast<double>(store.number("Yugemi_StoreOnigiriCompTime") -
                                           store.number("Yugemi_StoreOnigiriSpeedUpTime"));
    double saving = 0;
    const long long level = store.number("Yugemi_ManageEmployeeSetLevel");
    // Worker levels count from 1 and the list from 0; a level outside the list means no saving.
    const auto& staff = book.shopStaff();
    if (level >= 1 && level <= static_cast<long long>(staff.size())) {
        const BookWorker& w = staff[static_cast<size_t>(level - 1)];
        const double a = static_cast<double>(store.number("Yugemi_ManageEmployeeSetTime"));
        saving = workerSaving(a, a + w.minutes * 60.0, w.speed, start, end);
    }
    return end - saving - std::floor(now);
}

double researchLeft(const GameBook& book, const StoreLines& store, double now)
{
    if (!researchRunning(store)) return kNone;
    const double start = static_cast<double>(store.number("Yugemi_StudyRecipeSetTime"));
    const double end =
        static_cast<double>(store.number("Yugemi_StudyRecipeCompTime") - store.number("Yugemi_StudyRecipeSpeedUpTime"));
    double saving = 0;
    const long long level = store.number("Yugemi_ResearchWorkerSetLevel");
    const auto& assistants = book.labAssistants();
    if (level >= 1 && level <= static_cast<long long>(assistants.size())) {
        const BookWorker& w = assistants[static_cast<size_t>(level - 1)];
        const double a = static_cast<double>(store.number("Yugemi_ResearchWorkerSetTime"));
        saving = workerSaving(a, a + w.minutes * 60.0, w.speed, start, end);
    }
    return end - saving - std::floor(now);
}

bool saleRunning(const StoreLines& store)
{
    return store.number("Yugemi_StoreOnigiriSetTime") > 0 && store.number("Yugemi_StoreOnigiriNo_1") > 0;
}

bool researchRunning(const StoreLines& store)
{
    return store.number("Yugemi_StudyRecipeSetTime") > 0;
}

}  // namespace Forecast
