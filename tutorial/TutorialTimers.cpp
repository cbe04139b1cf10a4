/*
 * Brings the stored sale or research forward in time. Both go through shorten, which reaches the
 * save store by the function pointers in a Process, so the arithmetic exists once.
 */
#include "tutorial/TutorialTimers.h"

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "tutorial/TutorialScript.h"

namespace TutorialTimers {

namespace {

namespace P = PrivateUserDefault;

struct Process {
    int64_t (*start)();
    void (*setStart)(int64_t);
    int64_t (*end)();
    void (*setEnd)(int64_t);
    int64_t (*savedSeconds)();
};

void shorten(const Process& p, int64_t now)
{
    if (p.start() <= 0) return;
    // The end the timer shows, seconds already saved by a speed-up taken off.
    const int64_t shownEnd = p.end() - p.savedSeconds();
    // A negative shift moves the process earlier. With now 1000, a stored end of 1600, 100 seconds
    // saved and a target of 10 seconds, it is 1010 - 1500 = -490, taken from start and end alike.
    const int64_t shift = now + TutorialScript::kShortenedSeconds - shownEnd;
    if (shift >= 0) return;
    p.setStart(p.start() + shift);
    p.setEnd(p.end() + shift);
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
