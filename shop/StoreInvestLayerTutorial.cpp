// The investment screen's step handlers of the investment stages (3 and 4), of the recommend
// stage's visit (5) and of the recommended-order stage's start (6); the screen's due step and controls are in
// StoreInvestLayerStaffTutorial.cpp.

#include "common/Departments.h"
#include "engine/scene/MenuItem.h"
#include "kit/AlertLayer.h"
#include "kit/GameShell.h"
#include "shop/InvestRules.h"
#include "shop/ResultLayer.h"
#include "shop/StoreInvestLayer.h"
#include "shop/StoreInvestLayerTags.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTargets.h"

using engine::Node;
using engine::Point;
using namespace StoreInvestLayerTags;

namespace {

constexpr int kLabInvest = Tutorial::kLabInvest;
constexpr int kShopInvest = Tutorial::kShopInvest;
// The step of each investment stage that gives its present and chooses the department.
constexpr int kPresentStep = 2;

}  // namespace

int StoreInvestLayer::guidedDepartment() const
{
    return place_ == Workplace::kShop ? departmentIndex(ShopDepartment::kShopExpansion)
                                      : departmentIndex(LabDepartment::kTaste);
}

// --- the investment stages ---------------------------------------------------------------------

void StoreInvestLayer::openInvestPresent(int stage, AlertHandler paid)
{
    const std::optional<int> price = InvestRules::getCost(place_, guidedDepartment(), true);
    if (TutorialPresents::isGiven(stage, kPresentStep) || !price ||
        !ResultLayer::createPresent(*price, TutorialPresents::kInvestTitle, this, paid))
        paid(this);
}

void StoreInvestLayer::payInvestPresent(int stage)
{
    // The price is asked again: it is what the present was shown for, and a level bought
    // meanwhile would only make it the price of the level now due.
    const int price = InvestRules::getCost(place_, guidedDepartment(), true).value_or(0);
    TutorialPresents::payMoneyOnce(stage, kPresentStep, price);
    // The series goes on with the department's spotlight, its next balloon.
    createTutorial();
}

void StoreInvestLayer::investGuided(int stage)
{
    Tutorial::markDone(stage, kPresentStep);
    tutorial_.resetTapCount();
    Node* menu = getChildByTag(kTagDepartmentMenu);
    touchedInvest(menu ? menu->getChildByTag(guidedDepartment()) : nullptr);
}

void StoreInvestLayer::touchedTutorial_3_2_1(Node*)
{
    openInvestPresent(kLabInvest, alertHandler(this, &StoreInvestLayer::touchedTutorial_3_2_2));
}

void StoreInvestLayer::touchedTutorial_3_2_2(Node*)
{
    payInvestPresent(kLabInvest);
}

void StoreInvestLayer::touchedTutorial_3_2_3(Node*)
{
    investGuided(kLabInvest);
}

void StoreInvestLayer::touchedTutorial_3_4(Node*)
{
    Tutorial::markDone(kLabInvest, 4);
    tutorial_.resetTapCount();
    touchedBack(this);
}

void StoreInvestLayer::touchedTutorial_4_2_1(Node*)
{
    openInvestPresent(kShopInvest, alertHandler(this, &StoreInvestLayer::touchedTutorial_4_2_2));
}

void StoreInvestLayer::touchedTutorial_4_2_2(Node*)
{
    payInvestPresent(kShopInvest);
}

void StoreInvestLayer::touchedTutorial_4_2_3(Node*)
{
    investGuided(kShopInvest);
}

void StoreInvestLayer::touchedTutorial_4_4(Node*)
{
    Tutorial::markDone(kShopInvest, 4);
    tutorial_.resetTapCount();
    // The player stays on the investment screen.
    TutorialGuide::endStage(kShopInvest);
}

// --- the recommend stage: a look at market research, no investment ---------------------------

void StoreInvestLayer::touchedTutorial_5_2_2(Node*)
{
    // The investment dialog's step (3) has nothing to show here: it is done with this one.
    Tutorial::markDone(Tutorial::kRecommend, 2);
    Tutorial::markDone(Tutorial::kRecommend, 3);
    tutorial_.resetTapCount();
    createTutorial();
}

void StoreInvestLayer::touchedTutorial_5_4(Node*)
{
    Tutorial::markDone(Tutorial::kRecommend, 4);
    tutorial_.resetTapCount();
    touchedBack(this);
}

// --- the recommended-order stage ---------------------------------------------------------------

void StoreInvestLayer::touchedTutorial_6_1(Node*)
{
    Tutorial::markDone(Tutorial::kRecommendOrder, 1);
    tutorial_.resetTapCount();
    if (GameShell* shell = GameShell::enclosing(this)) shell->switchTab(GameShell::TabKind::kLab);
}
