// The shop floor's part in the tutorial: its due step, where its controls are, and the step
// handlers.

#include "catalogue/OnigiriData.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/GameShell.h"
#include "kit/MainGameScene.h"
#include "kit/TutorialBadges.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/TutorialStore.h"
#include "shop/SaleClock.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTargets.h"
#include "tutorial/TutorialTimers.h"

using engine::Node;
using engine::Point;
using namespace StoreMainLayerTags;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kShopInvest = Tutorial::kShopInvest;
constexpr int kCoins = Tutorial::kCoins;
// The coins stage's present is that of its first step; its talks end with its eighth.
constexpr int kCoinPresentStep = 1;
constexpr int kCoinsTalkSteps = 8;
const char* const kCoinPresentText = "特別プレゼント";
// The shop-extension department's key (Yugemi_FunctionStoreInvest_1).
constexpr int kShopExtensionKey = 1;

int64_t now()
{
    return engine::Director::instance().wallClock().now();
}

}  // namespace

void StoreMainLayer::createTutorial()
{
    // A coin present that carries the tutorial's pointer answers alone while it is open: the
    // coins stage's own present, or an objective's present while that stage waits for one.
    if (Node* scene = mainGameSceneNode();
        scene && (scene->getChildByTag(PresentOnigiriCoinLayer::kTagTutorialGift) ||
                  (scene->getChildByTag(PresentOnigiriCoinLayer::kTagObjectivePresent) &&
                   PresentOnigiriCoinLayer::isTutorialGuideDue())))
        return;
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step =
        TutorialScript::dueStep(TutorialPlace::kShopFloor, facts, TutorialGuide::isBalloonShown());
    if (!step) return;
    AlertHandler handler = tutorialHandler(*step);
    if (step->endsWait) {
        TutorialGuide::removeBalloon();
        if (handler) handler(this);
        return;
    }
    if (tutorial_.show(
            *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); }, handler)) {
        showTutorialEffect(tutorial_.shownLine(*step));
        if (step->stage == kShopInvest && step->step == 1 && tutorial_.tapCount() == 1) unlockInvestment();
    }
}

void StoreMainLayer::unlockInvestment()
{
    PrivateUserDefault::setFunctionStoreInvest(1);
    engine::MenuItemSprite* invest = ShopPictures::menuItem(*this, kTagMenu, kTagInvestButton);
    if (!invest) return;
    invest->setEnabled(true);
    TutorialBadges::fadeKey(getChildByTag(kTagInvestKey));
    // The badge goes when the stage's spotlight comes (showTutorialEffect).
    TutorialBadges::add(*this, invest, kTagTutorialBadge);
}

TutorialFacts StoreMainLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.saleStored = SaleClock::hasSale();
    facts.saleLeft = SaleClock::getTimerSale(now());
    facts.researchStored = TutorialTargets::isResearchStored();
    facts.coinItemLeft = TutorialTargets::coinOnlyItem() != 0;
    return facts;
}

bool StoreMainLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kMakeButton:
            return TutorialGuide::visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagMakeButton), at);
        case TutorialControl::kInvestButton:
            return TutorialGuide::visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagInvestButton), at);
        case TutorialControl::kCollectButton:
            return TutorialGuide::visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagCollectButton), at);
        case TutorialControl::kLabTab: {
            GameShell* shell = GameShell::enclosing(const_cast<StoreMainLayer*>(this));
            return shell && shell->tabButtonPosition(GameShell::TabKind::kLab, at);
        }
        // the staff stage
        case TutorialControl::kStaffButton:
            return TutorialGuide::visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagStaffButton), at);
        case TutorialControl::kStaffTimeSign:
            return TutorialGuide::visibleCentre(getChildByTag(kTagStaffTimer), at);
        case TutorialControl::kTaskButton: {
            GameShell* shell = GameShell::enclosing(const_cast<StoreMainLayer*>(this));
            return shell && shell->taskButtonPosition(at);
        }
        default:
            return false;
    }
}

AlertHandler StoreMainLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<StoreMainLayer> entries[] = {
        {kOpening, 1, 0, &StoreMainLayer::touchedTutorial_1_1},
        {kOpening, 2, 0, &StoreMainLayer::touchedTutorial_1_2},
        {kOpening, 6, 1, &StoreMainLayer::touchedTutorial_1_6_1},
        {kOpening, 6, 2, &StoreMainLayer::touchedTutorial_1_6_2},
        {kOpening, 7, 0, &StoreMainLayer::touchedTutorial_1_7},
        {kOpening, 9, 0, &StoreMainLayer::touchedTutorial_1_9},
        // the staff stage (StoreMainLayerStaffTutorial.cpp)
        {Tutorial::kStaff, 4, 0, &StoreMainLayer::touchedTutorial_7_4},
        {Tutorial::kStaff, 7, 0, &StoreMainLayer::touchedTutorial_7_7},
        // --- the coins stage ---
        {kCoins, 1, 1, &StoreMainLayer::touchedTutorial_2_1_1},
        {kCoins, 1, 2, &StoreMainLayer::touchedTutorial_2_1_2},
        {kCoins, 1, 3, &StoreMainLayer::touchedTutorial_2_1_3},
        {kCoins, 2, 0, &StoreMainLayer::touchedTutorial_2_2},
        // --- the investment stages ---
        {kShopInvest, 1, 0, &StoreMainLayer::touchedTutorial_4_1},
        // --- the recommend stage ---
        {Tutorial::kRecommend, 1, 0, &StoreMainLayer::touchedTutorial_5_1},
        {Tutorial::kRecommend, 5, 0, &StoreMainLayer::touchedTutorial_5_5},
        {Tutorial::kRecommend, 11, 0, &StoreMainLayer::touchedTutorial_5_11},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StoreMainLayer::touchedTutorial_1_1(Node*)
{
    Tutorial::markDone(kOpening, 1);
    tutorial_.resetTapCount();
}

void StoreMainLayer::touchedTutorial_1_2(Node*)
{
    Tutorial::markDone(kOpening, 2);
    tutorial_.resetTapCount();
    touchedMakeRiceBall(this);
}

void StoreMainLayer::touchedTutorial_1_6_1(Node*)
{
    TutorialTimers::shortenSale(now());
}

void StoreMainLayer::touchedTutorial_1_6_2(Node*)
{
    Tutorial::markDone(kOpening, 6);
    tutorial_.resetTapCount();
}

void StoreMainLayer::touchedTutorial_1_7(Node*)
{
    Tutorial::markDone(kOpening, 7);
    tutorial_.resetTapCount();
    touchedCollect(this);
}

void StoreMainLayer::touchedTutorial_1_9(Node*)
{
    Tutorial::markDone(kOpening, 9);
    tutorial_.resetTapCount();
    if (GameShell* shell = GameShell::enclosing(this)) shell->switchTab(GameShell::TabKind::kLab);
}

// --- the coins stage ---------------------------------------------------------------------------

void StoreMainLayer::touchedTutorial_2_1_1(Node*)
{
    const int item = TutorialTargets::coinOnlyItem();
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    if (item == 0 || !data) {
        // Bought meanwhile: nothing is left to give coins for.
        touchedTutorial_2_1_2(this);
        return;
    }
    // Closing the present records the step and pays the coins in one commit. Should it not
    // open, the step's last balloon comes again and asks once more.
    PresentOnigiriCoinLayer::create(kCoinPresentText, data->getOnigiriUnLockCost(item).asInt(),
                                    PresentOnigiriCoinLayer::kTagTutorialGift, this,
                                    [this](Node* sender) { touchedTutorial_2_1_2(sender); });
}

void StoreMainLayer::touchedTutorial_2_1_2(Node*)
{
    Tutorial::markDone(kCoins, kCoinPresentStep);
    TutorialPresents::markGiven(kCoins, kCoinPresentStep);
    tutorial_.resetTapCount();
}

void StoreMainLayer::touchedTutorial_2_1_3(Node*)
{
    for (int step = 1; step <= kCoinsTalkSteps; ++step) Tutorial::markDone(kCoins, step);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kCoins);
}

void StoreMainLayer::touchedTutorial_2_2(Node*)
{
    Tutorial::markDone(kCoins, 2);
    tutorial_.resetTapCount();
    if (GameShell* shell = GameShell::enclosing(this)) shell->switchTab(GameShell::TabKind::kLab);
}

// --- the investment stages ---------------------------------------------------------------------

void StoreMainLayer::touchedTutorial_4_1(Node*)
{
    Tutorial::markDone(kShopInvest, 1);
    tutorial_.resetTapCount();
    PrivateUserDefault::setFunctionStoreInvest(1);
    PrivateUserDefault::setFunctionStoreInvestItem(kShopExtensionKey, 1);
    touchedExtension(this);
}
