// The shop floor's part in the tutorial: what it reports of itself, where its controls are,
// what each of its steps runs, stage by stage, and what showing a balloon opens.

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/GameShell.h"
#include "kit/MainGameScene.h"
#include "kit/TutorialBadges.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/TutorialStore.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "tutorial/TutorialTargets.h"
#include "tutorial/TutorialTimers.h"
#include "workplace/SaleClock.h"

using engine::Node;
using engine::Point;
using namespace StoreMainLayerTags;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;
// The coins stage's present is that of its first step; its talks end with its eighth.
constexpr int kCoinPresentStep = 1;
constexpr int kCoinsTalkSteps = 8;
const char* const kCoinPresentText = CodeTexts::marked("特別プレゼント");
// The shop-extension department's key (Yugemi_FunctionStoreInvest_1).
constexpr int kShopExtensionKey = 1;

int64_t now()
{
    return engine::Director::instance().wallClock().now();
}
}  // namespace

struct StoreMainLayerTutorial {
    using Shop = StoreMainLayer;

    static TutorialFacts facts()
    {
        TutorialFacts facts;
        facts.saleStored = SaleClock::hasSale();
        facts.saleLeft = SaleClock::getTimerSale(now());
        facts.researchStored = TutorialTargets::isResearchStored();
        facts.coinItemLeft = TutorialTargets::coinOnlyItem() != 0;
        return facts;
    }

    // A coin present that carries the tutorial's pointer answers alone while it is open: the
    // coins stage's own present, or an objective's present while that stage waits for one.
    static bool isCoinPresentOpen()
    {
        Node* scene = mainGameSceneNode();
        return scene && (scene->getChildByTag(PresentOnigiriCoinLayer::kTagTutorialGift) ||
                         (scene->getChildByTag(PresentOnigiriCoinLayer::kTagObjectivePresent) &&
                          PresentOnigiriCoinLayer::isTutorialGuideDue()));
    }

    static engine::MenuItemSprite* button(const Shop& shop, int tag)
    {
        return ShopPictures::menuItem(shop, kTagMenu, tag);
    }

    static bool centreOfButton(const Shop& shop, int tag, Point& at)
    {
        return TutorialGuide::visibleCentre(button(shop, tag), at);
    }

    static GameShell* shell(const Shop& shop) { return GameShell::enclosing(const_cast<Shop*>(&shop)); }

    static void switchToLab(Shop& shop)
    {
        if (GameShell* found = shell(shop)) found->switchTab(GameShell::TabKind::kLab);
    }

    static const TutorialScreen<Shop>& screen()
    {
        static const TutorialControlRow<Shop> controls[] = {
            {Control::kMakeButton,
             [](const Shop& shop, Point& at) { return centreOfButton(shop, kTagMakeButton, at); }},
            {Control::kInvestButton,
             [](const Shop& shop, Point& at) { return centreOfButton(shop, kTagInvestButton, at); }},
            {Control::kCollectButton,
             [](const Shop& shop, Point& at) { return centreOfButton(shop, kTagCollectButton, at); }},
            {Control::kLabTab,
             [](const Shop& shop, Point& at) {
                 GameShell* found = shell(shop);
                 return found && found->tabButtonPosition(GameShell::TabKind::kLab, at);
             }},
            {Control::kStaffButton,
             [](const Shop& shop, Point& at) { return centreOfButton(shop, kTagStaffButton, at); }},
            {Control::kStaffTimeSign,
             [](const Shop& shop, Point& at) {
                 return TutorialGuide::visibleCentre(shop.getChildByTag(kTagStaffTimer), at);
             }},
            {Control::kTaskButton,
             [](const Shop& shop, Point& at) {
                 GameShell* found = shell(shop);
                 return found && found->taskButtonPosition(at);
             }},
        };
        static const TutorialHandlerRow<Shop> handlers[] = {
            // --- the opening ---
            {kOpening, 1, 0, Opening::kMarkDone, nullptr},
            {kOpening, 2, 0, Opening::kMarkDone, [](Shop& shop) { shop.touchedMakeRiceBall(&shop); }},
            {kOpening, 6, 1, Opening::kNone, [](Shop&) { TutorialTimers::shortenSale(now()); }},
            {kOpening, 6, 2, Opening::kMarkDone, nullptr},
            {kOpening, 7, 0, Opening::kMarkDone, [](Shop& shop) { shop.touchedCollect(&shop); }},
            {kOpening, 9, 0, Opening::kMarkDone, &switchToLab},
            // --- the coins stage ---
            {kCoins, 1, 1, Opening::kNone, &giveCoinPresent},
            {kCoins, 1, 2, Opening::kNone, &coinPresentTaken},
            {kCoins, 1, 3, Opening::kResetCount,
             [](Shop&) {
                 for (int step = 1; step <= kCoinsTalkSteps; ++step) Tutorial::markDone(kCoins, step);
                 TutorialGuide::endStage(kCoins);
             }},
            {kCoins, 2, 0, Opening::kMarkDone, &switchToLab},
            // --- the shop's investment stage ---
            {kShopInvest, 1, 0, Opening::kMarkDone,
             [](Shop& shop) {
                 PrivateUserDefault::setFunctionStoreInvest(1);
                 PrivateUserDefault::setFunctionStoreInvestItem(kShopExtensionKey, 1);
                 shop.touchedExtension(&shop);
             }},
            // --- the recommend stage: market research and the stars open, then the set builder ---
            {kRecommend, 1, 0, Opening::kMarkDone,
             [](Shop& shop) {
                 // The investment screen it opens is the shop's: open for good, should an earlier
                 // stage have been cut short before it opened it.
                 PrivateUserDefault::setFunctionStoreInvest(1);
                 PrivateUserDefault::setFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch), 1);
                 PrivateUserDefault::setFunctionStar(PrivateUserDefault::kUnlocked);
                 shop.touchedExtension(&shop);
             }},
            {kRecommend, 5, 0, Opening::kMarkDone, [](Shop& shop) { shop.touchedMakeRiceBall(&shop); }},
            {kRecommend, 11, 0, Opening::kMarkDone, [](Shop&) { TutorialGuide::endStage(kRecommend); }},
            // --- the staff stage: the staff button, then the employee's time sign ---
            {kStaff, 4, 0, Opening::kMarkDone,
             [](Shop& shop) {
                 TutorialBadges::removeAll(shop, kTagTutorialBadge);
                 shop.touchedStaff(&shop);
             }},
            {kStaff, 7, 0, Opening::kMarkDone,
             [](Shop&) {
                 TutorialStageEnds::finishStaff();
                 TutorialGuide::endStage(kStaff);
             }},
        };
        static const TutorialScreen<Shop> screen{TutorialAsking::kEveryFrame, controls, handlers, &shown};
        return screen;
    }

    // The coins stage's present of the coins its coin-only item costs. Closing the present
    // records the step and pays the coins in one commit. Should it not open, the step's last
    // balloon comes again and asks once more.
    static void giveCoinPresent(Shop& shop)
    {
        const int item = TutorialTargets::coinOnlyItem();
        OnigiriData* data = OnigiriData::sharedOnigiriData();
        if (item == 0 || !data) {
            // Bought meanwhile: nothing is left to give coins for.
            coinPresentTaken(shop);
            return;
        }
        PresentOnigiriCoinLayer::create(CodeTexts::shown(kCoinPresentText), data->getOnigiriUnLockCost(item).asInt(),
                                        PresentOnigiriCoinLayer::kTagTutorialGift, &shop,
                                        [target = &shop](Node*) { coinPresentTaken(*target); });
    }

    static void coinPresentTaken(Shop& shop)
    {
        Tutorial::markDone(kCoins, kCoinPresentStep);
        TutorialPresents::markGiven(kCoins, kCoinPresentStep);
        shop.tutorial_.resetTapCount();
    }

    static void shown(Shop& shop, const TutorialStep& step, const TutorialLine& line)
    {
        if (line.runsHandler()) TutorialBadges::removeAll(shop, kTagTutorialBadge);
        if (line.effect == TutorialEffect::kOpenShopStaff) openStaff(shop);
        if (step.stage == kShopInvest && step.step == 1 && shop.tutorial_.tapCount() == 1) unlockInvestment(shop);
    }

    // The shop's investment stage's first balloon: the investment button opens and its key
    // fades. Its badge goes when the stage's spotlight comes.
    static void unlockInvestment(Shop& shop)
    {
        PrivateUserDefault::setFunctionStoreInvest(1);
        TutorialBadges::open(shop, button(shop, kTagInvestButton), shop.getChildByTag(kTagInvestKey),
                             kTagTutorialBadge);
    }

    // The staff stage's talk: the staff button opens, with a badge.
    static void openStaff(Shop& shop)
    {
        PrivateUserDefault::setFunctionStoreEmployee(1);
        TutorialBadges::removeAll(shop, kTagTutorialBadge);
        TutorialBadges::open(shop, button(shop, kTagStaffButton), shop.getChildByTag(kTagStaffKey), kTagTutorialBadge);
    }
};

void StoreMainLayer::createTutorial()
{
    if (StoreMainLayerTutorial::isCoinPresentOpen()) return;
    tutorial_.ask(*this, TutorialPlace::kShopFloor, StoreMainLayerTutorial::facts(), StoreMainLayerTutorial::screen());
}
