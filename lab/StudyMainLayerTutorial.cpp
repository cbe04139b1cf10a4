// The lab's part in the tutorial: its due step, where its controls are, and the step handlers.

#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/GameShell.h"
#include "kit/TutorialBadges.h"
#include "lab/ResearchClock.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTimers.h"

using engine::Node;
using engine::Point;
namespace Tags = StudyMainLayerTags;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kLabInvest = Tutorial::kLabInvest;
constexpr int kCoins = Tutorial::kCoins;
constexpr int kRecommendOrder = Tutorial::kRecommendOrder;

int64_t now()
{
    return engine::Director::instance().wallClock().now();
}

}  // namespace

void StudyMainLayer::createTutorial()
{
    const TutorialFacts facts = tutorialFacts();
    if (reopenOrderListForTutorial(facts)) return;
    const TutorialStep* step = TutorialScript::dueStep(TutorialPlace::kLab, facts, TutorialGuide::isBalloonShown());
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
        if (step->stage == kLabInvest && step->step == 1 && tutorial_.tapCount() == 1) unlockInvestment();
    }
}

bool StudyMainLayer::reopenOrderListForTutorial(const TutorialFacts& facts)
{
    // The order list's own steps wait there; a player who closed it (or a restart) is taken back.
    const bool waiting =
        (Tutorial::isRunning(kLabInvest) && Tutorial::isDone(kLabInvest, 5) && !Tutorial::isDone(kLabInvest, 6)) ||
        (Tutorial::isRunning(kCoins) && Tutorial::isDone(kCoins, 5) && !Tutorial::isDone(kCoins, 8));
    if (!waiting || facts.researchStored || facts.orderListOpen || TutorialGuide::isBalloonShown()) return false;
    touchedOrderRecipe(this);
    return true;
}

void StudyMainLayer::unlockInvestment()
{
    PrivateUserDefault::setFunctionStudyInvest(1);
    engine::MenuItemSprite* invest = menuItem(Tags::kInvestButton);
    if (!invest) return;
    invest->setEnabled(true);
    TutorialBadges::fadeKey(getChildByTag(Tags::kInvestKey));
    // The badge goes when the stage's spotlight comes (showTutorialEffect).
    TutorialBadges::add(*this, invest, Tags::kTutorialBadge);
}

TutorialFacts StudyMainLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.researchStored = ResearchClock::hasResearch();
    facts.researchLeft = ResearchClock::getTimerStudy(now());
    Point at;
    facts.receiveShown = TutorialGuide::visibleCentre(menuItem(Tags::kReceiveButton), at);
    facts.orderListOpen = isExistRecipeLayer();
    return facts;
}

bool StudyMainLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kOrderButton:
            return TutorialGuide::visibleCentre(getButtonOrderRecipe(), at);
        case TutorialControl::kInvestButton:
            return TutorialGuide::visibleCentre(menuItem(Tags::kInvestButton), at);
        case TutorialControl::kBook:
            return TutorialGuide::visibleCentre(menuItem(Tags::kBookButton), at);
        case TutorialControl::kReceiveButton:
            return TutorialGuide::visibleCentre(menuItem(Tags::kReceiveButton), at);
        case TutorialControl::kRecipeTab: {
            GameShell* shell = GameShell::enclosing(const_cast<StudyMainLayer*>(this));
            return shell && shell->tabButtonPosition(GameShell::TabKind::kRecipeBook, at);
        }
        // the assistant stage
        case TutorialControl::kAssistantButton:
            return TutorialGuide::visibleCentre(menuItem(Tags::kStaffButton), at);
        default:
            return false;
    }
}

AlertHandler StudyMainLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<StudyMainLayer> entries[] = {
        {kOpening, 101, 0, &StudyMainLayer::touchedTutorial_1_101},
        {kOpening, 105, 1, &StudyMainLayer::touchedTutorial_1_105_1},
        {kOpening, 105, 2, &StudyMainLayer::touchedTutorial_1_105_2},
        {kOpening, 106, 0, &StudyMainLayer::touchedTutorial_1_106},
        {kOpening, 107, 0, &StudyMainLayer::touchedTutorial_1_107},
        {kOpening, 109, 0, &StudyMainLayer::touchedTutorial_1_109},
        // the assistant stage and the finale (StudyMainLayerStaffTutorial.cpp)
        {Tutorial::kAssistant, 1, 0, &StudyMainLayer::touchedTutorial_8_1},
        {Tutorial::kAssistant, 5, 0, &StudyMainLayer::touchedTutorial_8_5},
        {Tutorial::kAllRecipes, 1, 0, &StudyMainLayer::touchedTutorial_11_1},
        // --- the coins stage ---
        {kCoins, 3, 0, &StudyMainLayer::touchedTutorial_2_3},
        // --- the recommended-order stage ---
        {kRecommendOrder, 1, 2, &StudyMainLayer::touchedTutorial_6_1},
        {kRecommendOrder, 2, 0, &StudyMainLayer::touchedTutorial_6_2},
        {kRecommendOrder, 7, 0, &StudyMainLayer::touchedTutorial_6_7},
        // --- the investment stages ---
        {kLabInvest, 1, 0, &StudyMainLayer::touchedTutorial_3_1},
        {kLabInvest, 5, 0, &StudyMainLayer::touchedTutorial_3_5},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StudyMainLayer::touchedTutorial_1_101(Node*)
{
    // Back from the order list without an order: its steps are played again.
    for (int step : {102, 103}) Tutorial::markUndone(kOpening, step);
    Tutorial::markDone(kOpening, 101);
    tutorial_.resetTapCount();
    touchedOrderRecipe(this);
}

void StudyMainLayer::touchedTutorial_1_105_1(Node*)
{
    TutorialTimers::shortenResearch(now());
}

void StudyMainLayer::touchedTutorial_1_105_2(Node*)
{
    Tutorial::markDone(kOpening, 105);
    tutorial_.resetTapCount();
}

void StudyMainLayer::touchedTutorial_1_106(Node*)
{
    Tutorial::markDone(kOpening, 106);
    tutorial_.resetTapCount();
    touchedBook(this);
}

void StudyMainLayer::touchedTutorial_1_107(Node*)
{
    Tutorial::markDone(kOpening, 107);
    tutorial_.resetTapCount();
    touchedReceive(this);
}

void StudyMainLayer::touchedTutorial_1_109(Node*)
{
    Tutorial::markDone(kOpening, 109);
    tutorial_.resetTapCount();
    if (GameShell* shell = GameShell::enclosing(this)) shell->switchTab(GameShell::TabKind::kRecipeBook);
}

// --- the coins stage ---------------------------------------------------------------------------

void StudyMainLayer::touchedTutorial_2_3(Node*)
{
    Tutorial::markDone(kCoins, 3);
    tutorial_.resetTapCount();
    touchedOrderRecipe(this);
}

// --- the investment stages ---------------------------------------------------------------------

void StudyMainLayer::touchedTutorial_3_1(Node*)
{
    Tutorial::markDone(kLabInvest, 1);
    tutorial_.resetTapCount();
    PrivateUserDefault::setFunctionStudyInvest(1);
    touchedExtension(this);
}

void StudyMainLayer::touchedTutorial_3_5(Node*)
{
    Tutorial::markDone(kLabInvest, 5);
    tutorial_.resetTapCount();
    touchedOrderRecipe(this);
}

// --- the recommended-order stage ---------------------------------------------------------------

void StudyMainLayer::touchedTutorial_6_1(Node*)
{
    Tutorial::markDone(kRecommendOrder, 1);
    tutorial_.resetTapCount();
}

void StudyMainLayer::touchedTutorial_6_2(Node*)
{
    Tutorial::markDone(kRecommendOrder, 2);
    tutorial_.resetTapCount();
    touchedOrderRecipe(this);
}

void StudyMainLayer::touchedTutorial_6_7(Node*)
{
    Tutorial::markDone(kRecommendOrder, 7);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kRecommendOrder);
}
