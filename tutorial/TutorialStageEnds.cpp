/*
 * Closes the recommend, staff and assistant stages in the save store. An abandon function logs the
 * reason, opens the functions the stage deals with and only then finishes it. Both endings of the
 * staff stage pass through finishStaff.
 */
#include "tutorial/TutorialStageEnds.h"

#include "common/Departments.h"
#include "engine/core/Log.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialArming.h"
#include "tutorial/TutorialStage.h"

namespace TutorialStageEnds {

namespace {
namespace P = PrivateUserDefault;
}  // namespace

void abandonRecommend(const std::string& why)
{
    engine::logLine("tutorial", "stage 5 ends early: " + why);
    P::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch), 1);
    P::setFunctionStar(1);
    Tutorial::finishStage(Tutorial::kRecommend);
}

void finishStaff()
{
    Tutorial::finishStage(Tutorial::kStaff);
    // Comes after finishStage, so the arming finds stage 7 finished and no longer running.
    TutorialArming::afterStageFinished(Tutorial::kStaff);
}

void abandonStaff(const std::string& why)
{
    engine::logLine("tutorial", "stage 7 ends early: " + why);
    P::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kSalesPromotion), 1);
    P::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kStaffing), 1);
    P::setFunctionTimeSavings(1);
    P::setFunctionStoreEmployee(1);
    // Going through finishStaff, not finishStage, lets a stage cut short still lead on to the next
    // one.
    finishStaff();
}

void abandonAssistant(const std::string& why)
{
    engine::logLine("tutorial", "stage 8 ends early: " + why);
    P::setFunctionStudyReaearchWorker(1);
    Tutorial::finishStage(Tutorial::kAssistant);
}

}  // namespace TutorialStageEnds
