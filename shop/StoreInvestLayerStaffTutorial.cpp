// The investment screen's part in the tutorial: its due step when it is built, after an
// investment's chart has grown and after each talk; where its controls are; and the handlers
// of the staff stage (7) and the largest shop (10). The investment stages' and the
// recommended-order stage's handlers are in StoreInvestLayerTutorial.cpp.

#include "catalogue/OnigiriData.h"
#include "common/Departments.h"
#include "engine/scene/MenuItem.h"
#include "kit/GameShell.h"
#include "kit/TutorialBadges.h"
#include "save/TutorialStore.h"
#include "shop/ChildScreenHost.h"
#include "shop/InvestRules.h"
#include "shop/ResultLayer.h"
#include "shop/StaffTable.h"
#include "shop/StoreInvestLayer.h"
#include "shop/StoreInvestLayerTags.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "tutorial/TutorialTargets.h"

using engine::Node;
using engine::Point;
using namespace StoreInvestLayerTags;

namespace {
// Local short names for the stage numbers that TutorialStage.h defines, so that the handlers and
// the table below read alike.
constexpr int kStaff = Tutorial::kStaff;
constexpr int kLargestShop = Tutorial::kLargestShop;
// The step under which the staff present is recorded. The test for a present already given and the
// payment must both use it, or the one would not see the other.
constexpr int kPresentStep = 1;
constexpr int kFirstEmployee = 1;

// An absent or empty catalogue counts as not owned: without the count test, zero recipes out of
// zero would pass as a full collection.
bool allRecipesOwned()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data && data->getOnigiriDataCount() > 0 && data->countPossessedRecipes() == data->getOnigiriDataCount();
}
}  // namespace

// Shows the balloon of the step now due, if there is one. The old balloon is removed only once a
// due step is found, so a call with nothing due leaves the screen as it is. The method hands
// itself on as the last handler, which lets a talk lead to whatever is due next.
void StoreInvestLayer::createTutorial(Node*)
{
    const TutorialPlace place = place_ == Workplace::kShop ? TutorialPlace::kShopInvest : TutorialPlace::kLabInvest;
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step = TutorialScript::dueStep(place, facts, false);
    if (!step) return;
    TutorialGuide::removeBalloon();
    if (!tutorial_.show(
            *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); },
            tutorialHandler(*step), alertHandler(this, &StoreInvestLayer::createTutorial)))
        return;
    // Reached only when the balloon was really shown, so no department is opened by a line the
    // player did not get to see.
    showTutorialEffect(tutorial_.shownLine(*step));
}

// Gathers afresh, at each call, what the script needs to choose a step. A department counts as
// raised only when its level is above the minimum and its chart has stopped growing, so a level
// just bought does not move the tutorial on until the chart is still.
TutorialFacts StoreInvestLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.chartGrowing = chartGrowing_;
    // The staff stage invests one level of sales promotion: the table must have one to offer.
    facts.pointable =
        InvestRules::level(place_, departmentIndex(ShopDepartment::kSalesPromotion)) < InvestRules::kMaxLevel &&
        InvestRules::getCost(place_, departmentIndex(ShopDepartment::kSalesPromotion), true).has_value() &&
        departmentButton(departmentIndex(ShopDepartment::kSalesPromotion));
    facts.allRecipesOwned = allRecipesOwned();
    // The investment stages: the guided department raised and grown; the lab free.
    facts.departmentRaised = !chartGrowing_ && level(guidedDepartment()) > InvestRules::kMinLevel;
    facts.researchStored = TutorialTargets::isResearchStored();
    return facts;
}

// The department menu tags its buttons with the department's index. The result is null when the
// menu or the button is missing, and callers must allow for that.
Node* StoreInvestLayer::departmentButton(int department) const
{
    Node* menu = getChildByTag(kTagDepartmentMenu);
    return menu ? menu->getChildByTag(department) : nullptr;
}

// Finds the point a balloon should aim at; false means this screen has no such control to point
// to. The guided department depends on the workplace: shop expansion in the shop, taste in the
// lab.
bool StoreInvestLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kPromotionButton:
            return TutorialGuide::visibleCentre(departmentButton(departmentIndex(ShopDepartment::kSalesPromotion)), at);
        case TutorialControl::kStaffingButton:
            return TutorialGuide::visibleCentre(departmentButton(departmentIndex(ShopDepartment::kStaffing)), at);
        case TutorialControl::kGuidedDepartment:
            return TutorialGuide::visibleCentre(departmentButton(guidedDepartment()), at);
        case TutorialControl::kLabTab: {
            // The lab tab belongs to the shell, not to this screen, so the shell is asked for its
            // place. The cast is needed because this method is const.
            GameShell* shell = GameShell::enclosing(const_cast<StoreInvestLayer*>(this));
            return shell && shell->tabButtonPosition(GameShell::TabKind::kLab, at);
        }
        case TutorialControl::kBackButton: {
            Node* menu = getChildByTag(kTagBackMenu);
            return menu && TutorialGuide::visibleCentre(menu->getChildByTag(kTagBackButton), at);
        }
        default:
            return false;
    }
}

// Badges go as soon as a line with a handler is shown. The unlocking effect also clears them
// before adding its own, so showing the same line twice does not stack two badges on a button.
void StoreInvestLayer::showTutorialEffect(const TutorialLine& line)
{
    if (line.runsHandler()) TutorialBadges::removeAll(*this, kTagTutorialBadge);
    if (line.effect != TutorialEffect::kOpenPromotionAndStaffing) return;
    TutorialBadges::removeAll(*this, kTagTutorialBadge);
    for (int department :
         {departmentIndex(ShopDepartment::kSalesPromotion), departmentIndex(ShopDepartment::kStaffing)}) {
        // Stored items count from 1 and departments from 0, so department 0 is saved as item 1.
        // The unlock is saved before the button is looked at and so holds even if the button is
        // missing.
        PrivateUserDefault::setFunctionStoreInvestItem(department + 1, 1);
        auto* button = dynamic_cast<engine::MenuItem*>(departmentButton(department));
        if (!button) continue;
        button->setEnabled(true);
        TutorialBadges::fadeKey(button->getChildByTag(kTagKey));
        TutorialBadges::add(*this, button, kTagTutorialBadge);
    }
}

// Looks up the handler for a step. touchedTutorial_7_1_2 has no row because touchedTutorial_7_1_1
// leads to it, directly or through the present's overlay.
AlertHandler StoreInvestLayer::tutorialHandler(const TutorialStep& step)
{
    // The rows hold method pointers and no screen, so one static table serves every instance; the
    // screen is supplied in the lookup.
    static const TutorialHandlerEntry<StoreInvestLayer> entries[] = {
        // the staff stage and the largest shop
        {kStaff, 1, 1, &StoreInvestLayer::touchedTutorial_7_1_1},
        {kStaff, 1, 3, &StoreInvestLayer::touchedTutorial_7_1_3},
        {kStaff, 1, 9, &StoreInvestLayer::touchedTutorial_7_1_9},
        {kStaff, 3, 0, &StoreInvestLayer::touchedTutorial_7_3},
        {kLargestShop, 1, 1, &StoreInvestLayer::touchedTutorial_10_1},
        {kLargestShop, 1, 2, &StoreInvestLayer::touchedTutorial_10_1},
        // the investment, recommend and recommended-order stages (StoreInvestLayerTutorial.cpp)
        {Tutorial::kLabInvest, 2, 1, &StoreInvestLayer::touchedTutorial_3_2_1},
        {Tutorial::kLabInvest, 2, 3, &StoreInvestLayer::touchedTutorial_3_2_3},
        {Tutorial::kLabInvest, 4, 0, &StoreInvestLayer::touchedTutorial_3_4},
        {Tutorial::kShopInvest, 2, 1, &StoreInvestLayer::touchedTutorial_4_2_1},
        {Tutorial::kShopInvest, 2, 3, &StoreInvestLayer::touchedTutorial_4_2_3},
        {Tutorial::kShopInvest, 4, 0, &StoreInvestLayer::touchedTutorial_4_4},
        {Tutorial::kRecommend, 2, 2, &StoreInvestLayer::touchedTutorial_5_2_2},
        {Tutorial::kRecommend, 4, 0, &StoreInvestLayer::touchedTutorial_5_4},
        {Tutorial::kRecommendOrder, 1, 1, &StoreInvestLayer::touchedTutorial_6_1},
    };
    return tutorialHandlerFor(this, step, entries);
}

// The present covers the next promotion level and the first employee: prices of 300 and 500 would
// give 800. A price that cannot be found adds 0. Both are shop prices, whatever place_ is.
int StoreInvestLayer::staffPresentAmount()
{
    const int promotion =
        InvestRules::getCost(Workplace::kShop, departmentIndex(ShopDepartment::kSalesPromotion), true).value_or(0);
    const std::optional<StaffRow> employee = StaffTable::row(Workplace::kShop, kFirstEmployee);
    return promotion + (employee ? employee->price : 0);
}

void StoreInvestLayer::touchedTutorial_7_1_1(Node*)
{
    // A present already given is not given again; the stage goes on without it.
    if (TutorialPresents::isGiven(kStaff, kPresentStep) ||
        !ResultLayer::createPresent(staffPresentAmount(), TutorialPresents::kStaffTitle, this,
                                    alertHandler(this, &StoreInvestLayer::touchedTutorial_7_1_2)))
        touchedTutorial_7_1_2(this);
}

// Pays after the overlay, or at once when none was opened. It also runs for a present given
// earlier, so paying only once rests on payMoneyOnce. Step 1 is not marked done yet:
// createTutorial goes on within it.
void StoreInvestLayer::touchedTutorial_7_1_2(Node*)
{
    TutorialPresents::payMoneyOnce(kStaff, kPresentStep, staffPresentAmount());
    createTutorial();
}

// Ends step 1 by making the investment for the player. The step is marked before touchedInvest, so
// that a search for the due step during the investment no longer finds it.
void StoreInvestLayer::touchedTutorial_7_1_3(Node*)
{
    Tutorial::markDone(kStaff, 1);
    tutorial_.resetTapCount();
    PrivateUserDefault::setFunctionTimeSavings(1);
    TutorialBadges::removeAll(*this, kTagTutorialBadge);
    // The step waited for the last chart to grow; its settling time need not hold this tap back.
    animating_ = false;
    // The button is passed as sender, just as a real tap would do; it is null if the menu lacks
    // it.
    touchedInvest(departmentButton(departmentIndex(ShopDepartment::kSalesPromotion)));
}

// Leaves the stage early when promotion cannot be raised further. No step is marked done here; the
// stage as a whole is given up and ended, and the chart is redrawn from the current levels.
void StoreInvestLayer::touchedTutorial_7_1_9(Node*)
{
    tutorial_.resetTapCount();
    TutorialStageEnds::abandonStaff("sales promotion has no further level to invest in");
    TutorialGuide::endStage(kStaff);
    chart_.refresh(levels_);
}

// Step 3 is marked before going back, so the screen that opens next already finds it done.
void StoreInvestLayer::touchedTutorial_7_3(Node*)
{
    Tutorial::markDone(kStaff, 3);
    tutorial_.resetTapCount();
    touchedBack(this);
}

// Serves two rows of the table, so either of them finishes the stage. The player stays on this
// screen.
void StoreInvestLayer::touchedTutorial_10_1(Node*)
{
    Tutorial::markDone(kLargestShop, 1);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kLargestShop);
}
