// The investment screen's part in the tutorial, in the shop and in the lab: what it reports of
// itself, where its departments are, what each of its steps runs, stage by stage, and what
// showing a balloon opens. It asks when it is built, after an investment's chart has grown and
// after each talk.

#include <optional>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "common/Departments.h"
#include "engine/scene/MenuItem.h"
#include "kit/GameShell.h"
#include "kit/TutorialBadges.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "tutorial/TutorialTargets.h"
#include "workplace/InvestRules.h"
#include "workplace/ResultLayer.h"
#include "workplace/StaffTable.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/StoreInvestLayerTags.h"

using engine::Node;
using engine::Point;
using namespace StoreInvestLayerTags;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;
// The step of each investment stage that gives its present and chooses the department; the
// staff stage's present is that of its first step.
constexpr int kInvestPresentStep = 2;
constexpr int kStaffPresentStep = 1;
// The departments by their place in the chart: "店舗拡張", "販売促進" and "人員確保" in the shop,
// "味" in the lab.
constexpr int kShopExpansion = departmentIndex(ShopDepartment::kShopExpansion);
constexpr int kPromotion = departmentIndex(ShopDepartment::kSalesPromotion);
constexpr int kStaffing = departmentIndex(ShopDepartment::kStaffing);
constexpr int kTaste = departmentIndex(LabDepartment::kTaste);
constexpr int kFirstEmployee = 1;

bool allRecipesOwned()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data && data->getOnigiriDataCount() > 0 && data->countPossessedRecipes() == data->getOnigiriDataCount();
}
}  // namespace

struct StoreInvestLayerTutorial {
    using Invest = StoreInvestLayer;

    static Node* departmentButton(const Invest& invest, int department)
    {
        Node* menu = invest.getChildByTag(kTagDepartmentMenu);
        return menu ? menu->getChildByTag(department) : nullptr;
    }

    // The department the investment stages guide to: "店舗拡張" in the shop, "味" in the lab.
    static int guidedDepartment(const Invest& invest)
    {
        return invest.place_ == Workplace::kShop ? kShopExpansion : kTaste;
    }

    static TutorialFacts facts(const Invest& invest)
    {
        TutorialFacts facts;
        facts.chartGrowing = invest.chartGrowing_;
        // The staff stage invests one level of sales promotion: the table must have one to offer.
        facts.pointable = InvestRules::level(invest.place_, kPromotion) < InvestRules::kMaxLevel &&
                          InvestRules::getCost(invest.place_, kPromotion, true).has_value() &&
                          departmentButton(invest, kPromotion);
        facts.allRecipesOwned = allRecipesOwned();
        // The investment stages: the guided department raised and grown; the lab free.
        facts.departmentRaised =
            !invest.chartGrowing_ && invest.level(guidedDepartment(invest)) > InvestRules::kMinLevel;
        facts.researchStored = TutorialTargets::isResearchStored();
        return facts;
    }

    static bool centreOfDepartment(const Invest& invest, int department, Point& at)
    {
        return TutorialGuide::visibleCentre(departmentButton(invest, department), at);
    }

    static void back(Invest& invest) { invest.touchedBack(&invest); }

    static const TutorialScreen<Invest>& screen()
    {
        static const TutorialControlRow<Invest> controls[] = {
            {Control::kPromotionButton,
             [](const Invest& invest, Point& at) { return centreOfDepartment(invest, kPromotion, at); }},
            {Control::kStaffingButton,
             [](const Invest& invest, Point& at) { return centreOfDepartment(invest, kStaffing, at); }},
            {Control::kGuidedDepartment,
             [](const Invest& invest, Point& at) { return centreOfDepartment(invest, guidedDepartment(invest), at); }},
            {Control::kLabTab,
             [](const Invest& invest, Point& at) {
                 GameShell* shell = GameShell::enclosing(const_cast<Invest*>(&invest));
                 return shell && shell->tabButtonPosition(GameShell::TabKind::kLab, at);
             }},
            {Control::kBackButton,
             [](const Invest& invest, Point& at) {
                 Node* menu = invest.getChildByTag(kTagBackMenu);
                 return menu && TutorialGuide::visibleCentre(menu->getChildByTag(kTagBackButton), at);
             }},
        };
        static const TutorialHandlerRow<Invest> handlers[] = {
            // --- the lab's investment stage ---
            {kLabInvest, 2, 1, Opening::kNone, [](Invest& invest) { giveInvestPresent(invest, kLabInvest); }},
            {kLabInvest, 2, 3, Opening::kMarkDone, &investGuided},
            {kLabInvest, 4, 0, Opening::kMarkDone, &back},
            // --- the shop's investment stage ---
            {kShopInvest, 2, 1, Opening::kNone, [](Invest& invest) { giveInvestPresent(invest, kShopInvest); }},
            {kShopInvest, 2, 3, Opening::kMarkDone, &investGuided},
            // The player stays on the investment screen.
            {kShopInvest, 4, 0, Opening::kMarkDone, [](Invest&) { TutorialGuide::endStage(kShopInvest); }},
            // --- the recommend stage: a look at market research, no investment ---
            {kRecommend, 2, 2, Opening::kMarkDone,
             [](Invest& invest) {
                 // The investment dialog's step (3) has nothing to show here: it is done with this one.
                 Tutorial::markDone(kRecommend, 3);
                 invest.createTutorial();
             }},
            {kRecommend, 4, 0, Opening::kMarkDone, &back},
            // --- the recommended-order stage's start ---
            {kRecommendOrder, 1, 1, Opening::kMarkDone,
             [](Invest& invest) {
                 if (GameShell* shell = GameShell::enclosing(&invest)) shell->switchTab(GameShell::TabKind::kLab);
             }},
            // --- the staff stage ---
            {kStaff, 1, 1, Opening::kNone, &giveStaffPresent},
            {kStaff, 1, 3, Opening::kMarkDone,
             [](Invest& invest) {
                 PrivateUserDefault::setFunctionTimeSavings(1);
                 TutorialBadges::removeAll(invest, kTagTutorialBadge);
                 // The step waited for the last chart to grow; its settling time need not hold
                 // this tap back.
                 invest.animating_ = false;
                 invest.touchedInvest(departmentButton(invest, kPromotion));
             }},
            {kStaff, 1, 9, Opening::kResetCount,
             [](Invest& invest) {
                 TutorialStageEnds::abandonStaff("sales promotion has no further level to invest in");
                 TutorialGuide::endStage(kStaff);
                 invest.chart_.refresh(invest.levels_);
             }},
            {kStaff, 3, 0, Opening::kMarkDone, &back},
            // --- the largest shop ---
            {kLargestShop, 1, 1, Opening::kMarkDone, [](Invest&) { TutorialGuide::endStage(kLargestShop); }},
            {kLargestShop, 1, 2, Opening::kMarkDone, [](Invest&) { TutorialGuide::endStage(kLargestShop); }},
        };
        static const TutorialScreen<Invest> screen{TutorialAsking::kOnEvent, controls, handlers, &shown};
        return screen;
    }

    // --- the investment stages' money present ----------------------------------------------

    // Opens the money present for the guided department's next level; the stage goes on at
    // once when it was given before or cannot be shown.
    static void giveInvestPresent(Invest& invest, int stage)
    {
        const std::optional<int> price = InvestRules::getCost(invest.place_, guidedDepartment(invest), true);
        AlertHandler paid = [target = &invest, stage](Node*) { payInvestPresent(*target, stage); };
        if (TutorialPresents::isGiven(stage, kInvestPresentStep) || !price ||
            !ResultLayer::createPresent(*price, CodeTexts::shown(TutorialPresents::kInvestTitle), &invest, paid))
            paid(&invest);
    }

    static void payInvestPresent(Invest& invest, int stage)
    {
        // The price is asked again: it is what the present was shown for, and a level bought
        // meanwhile would only make it the price of the level now due.
        const int price = InvestRules::getCost(invest.place_, guidedDepartment(invest), true).value_or(0);
        TutorialPresents::payMoneyOnce(stage, kInvestPresentStep, price);
        // The series goes on with the department's spotlight, its next balloon.
        invest.createTutorial();
    }

    // The step that chose the department is done: its button is pressed.
    static void investGuided(Invest& invest)
    {
        invest.touchedInvest(departmentButton(invest, guidedDepartment(invest)));
    }

    // --- the staff stage's money present ---------------------------------------------------

    // The next level of sales promotion and the first employee.
    static int staffPresentAmount()
    {
        const int promotion = InvestRules::getCost(Workplace::kShop, kPromotion, true).value_or(0);
        const std::optional<StaffRow> employee = StaffTable::row(Workplace::kShop, kFirstEmployee);
        return promotion + (employee ? employee->price : 0);
    }

    // A present already given is not given again; the stage goes on without it.
    static void giveStaffPresent(Invest& invest)
    {
        if (TutorialPresents::isGiven(kStaff, kStaffPresentStep) ||
            !ResultLayer::createPresent(staffPresentAmount(), CodeTexts::shown(TutorialPresents::kStaffTitle), &invest,
                                        [target = &invest](Node*) { payStaffPresent(*target); }))
            payStaffPresent(invest);
    }

    static void payStaffPresent(Invest& invest)
    {
        TutorialPresents::payMoneyOnce(kStaff, kStaffPresentStep, staffPresentAmount());
        invest.createTutorial();
    }

    // The staff stage's talk opens the shop's sales promotion and staffing, with badges.
    static void shown(Invest& invest, const TutorialStep&, const TutorialLine& line)
    {
        if (line.runsHandler()) TutorialBadges::removeAll(invest, kTagTutorialBadge);
        if (line.effect != TutorialEffect::kOpenPromotionAndStaffing) return;
        TutorialBadges::removeAll(invest, kTagTutorialBadge);
        for (int department : {kPromotion, kStaffing}) {
            PrivateUserDefault::setFunctionStoreInvestItem(department + 1, 1);
            auto* button = dynamic_cast<engine::MenuItem*>(departmentButton(invest, department));
            TutorialBadges::open(invest, button, button ? button->getChildByTag(kTagKey) : nullptr, kTagTutorialBadge);
        }
    }
};

void StoreInvestLayer::createTutorial(Node*)
{
    const TutorialPlace place = place_ == Workplace::kShop ? TutorialPlace::kShopInvest : TutorialPlace::kLabInvest;
    tutorial_.ask(*this, place, StoreInvestLayerTutorial::facts(*this), StoreInvestLayerTutorial::screen());
}
