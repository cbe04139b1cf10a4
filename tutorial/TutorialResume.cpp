#include "tutorial/TutorialResume.h"

#include <initializer_list>
#include <utility>

#include "save/PrivateUserDefault.h"

namespace {

using Range = std::pair<int, int>;

bool done(int stage, int step) { return PrivateUserDefault::getTutorialProgress(stage, step) != 0; }

void clearSteps(int stage, std::initializer_list<Range> ranges)
{
    for (Range r : ranges)
        for (int step = r.first; step <= r.second; ++step) PrivateUserDefault::setTutorialProgress(stage, step, 0);
}

void resumeStageOne()
{
    constexpr int s = 1;
    if (!done(s, 5)) clearSteps(s, {{1, 9}});
    else if (!done(s, 8)) clearSteps(s, {{7, 7}});
    else if (!done(s, 104)) clearSteps(s, {{101, 103}});
    else if (!done(s, 108)) clearSteps(s, {{106, 107}});
    else if (!done(s, 204)) clearSteps(s, {{201, 203}});
}

}  // namespace

namespace TutorialResume {

void resumeStage(int stage)
{
    if (PrivateUserDefault::getTutorialStage() != stage) return;
    switch (stage) {
    case 1:
        resumeStageOne();
        break;
    case 2:
        if (!done(2, 6)) clearSteps(2, {{1, 5}});
        break;
    case 3:
    case 4:
        if (!done(stage, 3)) clearSteps(stage, {{1, 2}});
        break;
    case 5:
        if (!done(5, 10)) clearSteps(5, {{1, 9}});
        break;
    case 6:
        if (!done(6, 6)) clearSteps(6, {{1, 5}});
        break;
    case 7:
        if (!done(7, 2)) clearSteps(7, {{1, 1}});
        else if (!done(7, 6)) clearSteps(7, {{3, 5}});
        break;
    case 8:
        if (!done(8, 2)) clearSteps(8, {{1, 1}});
        else if (!done(8, 4)) clearSteps(8, {{3, 3}});
        break;
    default:
        break;
    }
}

void resumeStages(int first, int last)
{
    for (int stage = first; stage <= last; ++stage) resumeStage(stage);
}

}  // namespace TutorialResume
