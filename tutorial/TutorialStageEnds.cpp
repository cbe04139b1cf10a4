#include "tutorial/TutorialStageEnds.h"

#include "engine/core/Log.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialArming.h"
#include "tutorial/TutorialStage.h"

namespace TutorialStageEnds {

namespace {
namespace P = PrivateUserDefault;
// The shop departments the staff stage opens: sales promotion and staffing (keys 2 and 3).
constexpr int kPromotionKey = 2, kStaffingKey = 3;
constexpr int kMarketResearchKey = 4;
}  // namespace

void abandonRecommend(const std::string& why)
{
    engine::logLine("tutorial", "stage 5 ends early: " + why);
    P::setFunctionStoreInvestItem(kMarketResearchKey, 1);
    P::setFunctionStar(1);
    Tutorial::finishStage(Tutorial::kRecommend);
}

void finishStaff()
{
    Tutorial::finishStage(Tutorial::kStaff);
    TutorialArming::afterStageFinished(Tutorial::kStaff);
}

void abandonStaff(const std::string& why)
{
    engine::logLine("tutorial", "stage 7 ends early: " + why);
    P::setFunctionStoreInvestItem(kPromotionKey, 1);
    P::setFunctionStoreInvestItem(kStaffingKey, 1);
    P::setFunctionTimeSavings(1);
    P::setFunctionStoreEmployee(1);
    finishStaff();
}

void abandonAssistant(const std::string& why)
{
    engine::logLine("tutorial", "stage 8 ends early: " + why);
    P::setFunctionStudyReaearchWorker(1);
    Tutorial::finishStage(Tutorial::kAssistant);
}

}  // namespace TutorialStageEnds
