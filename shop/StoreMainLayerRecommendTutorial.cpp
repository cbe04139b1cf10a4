// The shop floor's handlers of the recommend stage: market research and the star display
// opened, the set builder opened for the recommended set, and the stage's end once it sells.

#include "save/TutorialStore.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialStage.h"

using engine::Node;

namespace {
constexpr int kRecommend = Tutorial::kRecommend;
// The market research department's key (Yugemi_FunctionStoreInvest_4).
constexpr int kMarketResearchKey = 4;
constexpr int kStarOn = 1;
}  // namespace

void StoreMainLayer::touchedTutorial_5_1(Node*)
{
    Tutorial::markDone(kRecommend, 1);
    tutorial_.resetTapCount();
    // The investment screen it opens is the shop's: open for good, should an earlier stage
    // have been cut short before it opened it.
    PrivateUserDefault::setFunctionStoreInvest(1);
    PrivateUserDefault::setFunctionStoreInvestItem(kMarketResearchKey, 1);
    PrivateUserDefault::setFunctionStar(kStarOn);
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
