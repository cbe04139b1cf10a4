#include "tutorial/TutorialTimers.h"

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "tutorial/TutorialScript.h"

namespace TutorialTimers {

namespace {

namespace P = PrivateUserDefault;

struct Process {
    int (*start)();
    void (*setStart)(int);
    int (*end)();
    void (*setEnd)(int);
    int (*savedSeconds)();
};

void shorten(const Process& p, int64_t now)
{
    if (p.start() <= 0) return;
    // The end the timer shows, seconds already saved by a speed-up taken off.
    const int64_t shownEnd = static_cast<int64_t>(p.end()) - p.savedSeconds();
    const int64_t shift = now + TutorialScript::kShortenedSeconds - shownEnd;
    if (shift >= 0) return;
    p.setStart(static_cast<int>(p.start() + shift));
    p.setEnd(static_cast<int>(p.end() + shift));
}

}  // namespace

void shortenSale(int64_t now)
{
    shorten({&P::getStoreOnigiriSetTime, &P::setStoreOnigiriSetTime, &P::getStoreOnigiriCompTime,
             &P::setStoreOnigiriCompTime, &P::getStoreOnigiriSpeedUpTime},
            now);
}

void shortenResearch(int64_t now)
{
    shorten({&P::getStudyRecipeSetTime, &P::setStudyRecipeSetTime, &P::getStudyRecipeCompTime,
             &P::setStudyRecipeCompTime, &P::getStudyRecipeSpeedUpTime},
            now);
}

}  // namespace TutorialTimers
