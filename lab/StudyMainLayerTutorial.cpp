// The lab's part in the tutorial: what it reports of itself, where its controls are, what each
// of its steps runs, stage by stage, and what showing a balloon opens.

#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/GameShell.h"
#include "kit/TutorialBadges.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTimers.h"
#include "workplace/ResearchClock.h"

using engine::Node;
using engine::Point;
namespace Tags = StudyMainLayerTags;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;

// The single clock that both the research time left and the shortening in opening step 105 are
// reckoned from, so the two agree.
int64_t now()
{
    return engine::Director::instance().wallClock().now();
}
}  // namespace

// Holds no state: the progress of the stages is asked of Tutorial, and the count of taps of the
// lab's tutorial_. The functions take the lab as an argument, and createTutorial below is the way
// in.
struct StudyMainLayerTutorial {
    using Lab = StudyMainLayer;

    // Takes a snapshot of the lab for one round of questions. It goes stale as soon as a handler
    // opens or closes something, so it is taken anew on each createTutorial call.
    static TutorialFacts facts(const Lab& lab)
    {
        TutorialFacts facts;
        facts.researchStored = ResearchClock::hasResearch();
        facts.researchLeft = ResearchClock::getTimerStudy(now());
        // Needed for the call alone: whether the receive button shows is the answer, and the point
        // is dropped.
        Point at;
        facts.receiveShown = TutorialGuide::visibleCentre(lab.menuItem(Tags::kReceiveButton), at);
        facts.orderListOpen = lab.isExistRecipeLayer();
        return facts;
    }

    // While the lab-investment or the coins stage waits on the order list, a closed list opens
    // again (a player who closed it, or a restart); true when it did.
    static bool reopenOrderList(Lab& lab, const TutorialFacts& facts)
    {
        // Two windows: in kLabInvest from step 5 done until step 6 is done, and in kCoins from
        // step 5 done until step 8 is done. With kCoins at 5, 6 and 7 done the lab still waits;
        // once 8 is marked it stops.
        const bool waiting =
            (Tutorial::isRunning(kLabInvest) && Tutorial::isDone(kLabInvest, 5) && !Tutorial::isDone(kLabInvest, 6)) ||
            (Tutorial::isRunning(kCoins) && Tutorial::isDone(kCoins, 5) && !Tutorial::isDone(kCoins, 8));
        // A stored research means there is nothing left to order, an open list must not be opened
        // a second time, and a balloon on screen goes first.
        if (!waiting || facts.researchStored || facts.orderListOpen || TutorialGuide::isBalloonShown()) return false;
        lab.touchedOrderRecipe(&lab);
        return true;
    }

    static bool centreOfButton(const Lab& lab, int tag, Point& at)
    {
        return TutorialGuide::visibleCentre(lab.menuItem(tag), at);
    }

    // The tables are built on the first call and then shared by later lab screens. Their lambdas
    // therefore capture nothing and work on the lab they are given; a captured lab would dangle
    // once its screen is gone.
    static const TutorialScreen<Lab>& screen()
    {
        static const TutorialControlRow<Lab> controls[] = {
            {Control::kOrderButton,
             [](const Lab& lab, Point& at) { return TutorialGuide::visibleCentre(lab.getButtonOrderRecipe(), at); }},
            {Control::kInvestButton,
             [](const Lab& lab, Point& at) { return centreOfButton(lab, Tags::kInvestButton, at); }},
            {Control::kBook, [](const Lab& lab, Point& at) { return centreOfButton(lab, Tags::kBookButton, at); }},
            {Control::kReceiveButton,
             [](const Lab& lab, Point& at) { return centreOfButton(lab, Tags::kReceiveButton, at); }},
            {Control::kRecipeTab,
             [](const Lab& lab, Point& at) {
                 // The tab bar belongs to the shell around the lab, so the position is asked
                 // there. A lab without a shell answers false, as for a control that cannot be
                 // pointed at.
                 GameShell* shell = GameShell::enclosing(const_cast<Lab*>(&lab));
                 return shell && shell->tabButtonPosition(GameShell::TabKind::kRecipeBook, at);
             }},
            {Control::kAssistantButton,
             [](const Lab& lab, Point& at) { return centreOfButton(lab, Tags::kStaffButton, at); }},
        };
        // Rows are told apart by stage, step and the number after it. Step 105 of the opening has
        // two: the first shortens the research under kNone, and the second carries kMarkDone with
        // no work for the lab (nullptr).
        static const TutorialHandlerRow<Lab> handlers[] = {
            // --- the opening ---
            {kOpening, 101, 0, Opening::kMarkDone,
             [](Lab& lab) {
                 // Back from the order list without an order: its steps are played again.
                 for (int step : {102, 103}) Tutorial::markUndone(kOpening, step);
                 // Handlers call the same touched methods as the button callbacks in
                 // StudyMainView, with the lab as sender, so a tutorial step takes the path of a
                 // real tap.
                 lab.touchedOrderRecipe(&lab);
             }},
            {kOpening, 105, 1, Opening::kNone, [](Lab&) { TutorialTimers::shortenResearch(now()); }},
            {kOpening, 105, 2, Opening::kMarkDone, nullptr},
            {kOpening, 106, 0, Opening::kMarkDone, [](Lab& lab) { lab.touchedBook(&lab); }},
            {kOpening, 107, 0, Opening::kMarkDone, [](Lab& lab) { lab.touchedReceive(&lab); }},
            {kOpening, 109, 0, Opening::kMarkDone,
             [](Lab& lab) {
                 if (GameShell* shell = GameShell::enclosing(&lab)) shell->switchTab(GameShell::TabKind::kRecipeBook);
             }},
            // --- the coins stage ---
            {kCoins, 3, 0, Opening::kMarkDone, [](Lab& lab) { lab.touchedOrderRecipe(&lab); }},
            // --- the lab's investment stage ---
            {kLabInvest, 1, 0, Opening::kMarkDone,
             [](Lab& lab) {
                 // unlockInvestment writes the same 1 at the stage's first balloon. Writing it
                 // twice changes nothing, and the function is sure to be open before its screen is
                 // asked for.
                 PrivateUserDefault::setFunctionStudyInvest(1);
                 lab.touchedExtension(&lab);
             }},
            {kLabInvest, 5, 0, Opening::kMarkDone, [](Lab& lab) { lab.touchedOrderRecipe(&lab); }},
            // --- the recommended-order stage ---
            {kRecommendOrder, 1, 2, Opening::kMarkDone, nullptr},
            {kRecommendOrder, 2, 0, Opening::kMarkDone, [](Lab& lab) { lab.touchedOrderRecipe(&lab); }},
            {kRecommendOrder, 7, 0, Opening::kMarkDone, [](Lab&) { TutorialGuide::endStage(kRecommendOrder); }},
            // --- the assistant stage ---
            {kAssistant, 1, 0, Opening::kMarkDone,
             [](Lab& lab) {
                 // Clears the badge that openAssistant hung on the button before the tap is passed
                 // on.
                 TutorialBadges::removeAll(lab, Tags::kTutorialBadge);
                 lab.touchedStaff(&lab);
             }},
            {kAssistant, 5, 0, Opening::kMarkDone, [](Lab&) { TutorialGuide::endStage(kAssistant); }},
            // --- the last recipe ---
            {kAllRecipes, 1, 0, Opening::kMarkDone, [](Lab&) { TutorialGuide::endStage(kAllRecipes); }},
        };
        static const TutorialScreen<Lab> screen{TutorialAsking::kEveryFrame, controls, handlers, &shown};
        return screen;
    }

    // The removal stands before the two openings, so a line that runs a handler and also opens a
    // button keeps the fresh badge.
    static void shown(Lab& lab, const TutorialStep& step, const TutorialLine& line)
    {
        if (line.runsHandler()) TutorialBadges::removeAll(lab, Tags::kTutorialBadge);
        if (line.effect == TutorialEffect::kOpenLabAssistant) openAssistant(lab);
        // The tap count limits this to one balloon of step 1: at a count of 2 the button is open
        // already and would get a second badge.
        if (step.stage == kLabInvest && step.step == 1 && lab.tutorial_.tapCount() == 1) unlockInvestment(lab);
    }

    // The lab-investment stage's first balloon: the investment button opens and its key fades.
    // Its badge goes when the stage's spotlight comes.
    static void unlockInvestment(Lab& lab)
    {
        // The saved value makes buildCommon build the button unlocked from now on; the call below
        // changes the button and key already on screen.
        PrivateUserDefault::setFunctionStudyInvest(1);
        TutorialBadges::open(lab, lab.menuItem(Tags::kInvestButton), lab.getChildByTag(Tags::kInvestKey),
                             Tags::kTutorialBadge);
    }

    // The assistant stage's talk: the assistant button opens, with a badge.
    static void openAssistant(Lab& lab)
    {
        PrivateUserDefault::setFunctionStudyReaearchWorker(1);
        // Badges share one tag, whichever button they hang on, so this also clears one left on the
        // investment button.
        TutorialBadges::removeAll(lab, Tags::kTutorialBadge);
        TutorialBadges::open(lab, lab.menuItem(Tags::kStaffButton), lab.getChildByTag(Tags::kStaffKey),
                             Tags::kTutorialBadge);
    }
};

// Reopening the order list ends the call. The facts were read while the list was closed, so asking
// with them would report a wrong state; the next call reads them afresh.
void StudyMainLayer::createTutorial()
{
    const TutorialFacts facts = StudyMainLayerTutorial::facts(*this);
    if (StudyMainLayerTutorial::reopenOrderList(*this, facts)) return;
    tutorial_.ask(*this, TutorialPlace::kLab, facts, StudyMainLayerTutorial::screen());
}
