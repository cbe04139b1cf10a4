/*
 * Sets the running tutorial stage's saved steps back to a point from which it can go on after a
 * restart. repair comes first and leaves the stage's done steps as an unbroken run from the start
 * of its table. resumeStage then looks for the first checkpoint not yet reached and, as a rule,
 * clears the steps that lead up to it so that they are played again. Steps behind a reached
 * checkpoint stay done.
 */
#include "tutorial/TutorialResume.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using Range = std::pair<int, int>;

using namespace Tutorial;
bool done(int stage, int step)
{
    return isDone(stage, step);
}

// Both ends of a range count: {106, 107} clears two steps, {7, 7} one.
void clearSteps(int stage, std::initializer_list<Range> ranges)
{
    for (Range r : ranges)
        for (int step = r.first; step <= r.second; ++step) PrivateUserDefault::setTutorialProgress(stage, step, 0);
}

// The tests run from the earliest checkpoint to the latest and only the first unmet one acts, so
// each branch may take the checkpoints tested above it as reached.
void resumeStageOne()
{
    using namespace Opening;
    constexpr int s = kOpening;
    if (!done(s, kSaleConfirmed))
        clearSteps(s, {{1, kLastShopStep}});
    else if (!done(s, kResultClosed))
        clearSteps(s, {{7, 7}});
    else if (!done(s, kResearchOrdered))
        clearSteps(s, {{kFirstLabStep, 103}});
    else if (!done(s, kCardClosed) && PrivateUserDefault::getStudyRecipeReceivedNo() > 0)
        // Received, its card taken away by a kill: the card comes back and its step with it.
        for (int step = 105; step < kCardClosed; ++step) markDone(s, step);
    else if (!done(s, kCardClosed))
        clearSteps(s, {{106, 107}});
    else if (!done(s, kPresentGiven))
        clearSteps(s, {{kFirstBookStep, 203}});
}

constexpr int kStages[] = {kOpening,        kCoins, kLabInvest, kShopInvest,  kRecommend,
                           kRecommendOrder, kStaff, kAssistant, kLargestShop, kAllRecipes};

bool isStage(int stage)
{
    for (int s : kStages)
        if (s == stage) return true;
    return false;
}

void report(const std::string& what)
{
    engine::logLine("tutorial", what);
}

// The steps of `stage` that its tables know, in the order they are played.
std::set<int> tabledSteps(int stage)
{
    // A step can have several rows, one for each variant; the set keeps its number once and sorts
    // upwards, which repair's search for gaps depends on.
    std::set<int> steps;
    for (const TutorialStep& s : TutorialScript::allSteps())
        if (s.stage == stage) steps.insert(s.step);
    return steps;
}

}  // namespace

namespace TutorialResume {

void repair()
{
    const int stage = runningStage();
    if (stage == kNoStage) return;
    // isStage is asked first, so state is read only for a number listed in kStages.
    if (!isStage(stage) || state(stage) != kArmed) {
        report("the running stage " + std::to_string(stage) + (isStage(stage) ? " is not armed" : " is no stage") +
               "; no stage runs now");
        PrivateUserDefault::setTutorialStage(kNoStage);
        return;
    }
    bool gap = false;
    for (int step : tabledSteps(stage)) {
        if (!done(stage, step)) {
            gap = true;
        } else if (gap) {
            report("stage " + std::to_string(stage) + " step " + std::to_string(step) +
                   " was done before an earlier step; it is played again");
            // gap stays set for the rest of the walk: with steps 1, 3 and 4 done and 2 not, both 3
            // and 4 are cleared.
            PrivateUserDefault::setTutorialProgress(stage, step, 0);
        }
    }
}

void resumeStage(int stage)
{
    if (runningStage() != stage) return;
    switch (stage) {
        case kOpening:
            resumeStageOne();
            break;
        case kCoins:
            if (!done(kCoins, 6)) clearSteps(kCoins, {{1, 5}});
            break;
        case kLabInvest:
        case kShopInvest:
            if (!done(stage, 3)) clearSteps(stage, {{1, 2}});
            break;
        case kRecommend:
            if (!done(kRecommend, 10)) clearSteps(kRecommend, {{1, 9}});
            break;
        case kRecommendOrder:
            if (!done(kRecommendOrder, 6)) clearSteps(kRecommendOrder, {{1, 5}});
            break;
        case kStaff:
            if (!done(kStaff, 2))
                clearSteps(kStaff, {{1, 1}});
            else if (!done(kStaff, 6))
                clearSteps(kStaff, {{3, 5}});
            break;
        case kAssistant:
            if (!done(kAssistant, 2))
                clearSteps(kAssistant, {{1, 1}});
            else if (!done(kAssistant, 4))
                clearSteps(kAssistant, {{3, 3}});
            break;
        default:
            break;
    }
}

// resumeStage returns at once for a stage that is not running, so a range can be passed without
// touching the progress of the others.
void resumeStages(int first, int last)
{
    for (int stage = first; stage <= last; ++stage) resumeStage(stage);
}

}  // namespace TutorialResume
