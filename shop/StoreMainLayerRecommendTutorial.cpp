// The shop floor's handlers of the recommend stage: market research and the star display
// opened, the set builder opened for the recommended set, and the stage's end once it sells.

#include "common/Departments.h"
#include "save/TutorialStore.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
using namespace StoreMainLayerTags;

namespace {
constexpr int kRecommend = Tutorial::kRecommend;
}  // namespace

void StoreMainLayer::touchedTutorial_5_1(Node*)
{
    Tutorial::markDone(kRecommend, 1);
    tutorial_.resetTapCount();
    // The investment screen it opens is the shop's: open for good, should an earlier stage
    // have been cut short before it opened it.
    PrivateUserDefault::setFunctionStoreInvest(1);
    PrivateUserDefault::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch), 1);
    PrivateUserDefault::setFunctionStar(PrivateUserDefault::kUnlocked);
    touchedExtension(this);
}

void StoreMainLayer::touchedTutorial_5_5(Node*)
{
    Tutorial::markDone(kRecommend, 5);
    tutorial_.resetTapCount();
    touchedMakeRiceBall(this);
}

void StoreMainLayer::touchedTutorial_5_11(Node*)
{
    Tutorial::markDone(kRecommend, 11);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kRecommend);
}
