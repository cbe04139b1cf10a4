/*
 * Chooses the tutorial step a screen or dialog shows now and what its balloon says. The stages'
 * tables are joined into one list; dueStep walks it for the rows of the asking place and takes the
 * first that passes both isDue, which reads the saved progress, and meets, which tests what the
 * screen reports. lineFor and textOf then turn that row and a call count into a balloon and its
 * text. Nothing here writes progress.
 */
#include "tutorial/TutorialScript.h"

#include <algorithm>

#include "catalogue/CodeTexts.h"
#include "common/GameConstants.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"

namespace TutorialScript {

namespace {

const char* const kCountMark = "%d";

bool isDue(const TutorialStep& s)
{
    if (s.startsStage) {
        if (!Tutorial::canStart(s.stage, s.step)) return false;
    } else if (!Tutorial::isRunning(s.stage)) {
        return false;
    }
    if (s.after && !Tutorial::isDone(s.stage, s.after)) return false;
    // The row passes when the stored mark agrees with what it asks: for kNotGiven with no mark
    // set, false is compared with false and the check goes on.
    if (s.present != TutorialPresentNeed::kAny &&
        TutorialPresents::isGiven(s.stage, s.step) != (s.present == TutorialPresentNeed::kGiven))
        return false;
    // A row with `until` stays due after its own step is done, up to the moment the step named
    // there is done.
    return !Tutorial::isDone(s.stage, s.shownUntil());
}

// Strictly more: with 3 seconds asked, 3.0 left fails and 3.5 passes. With 0 asked, a time that
// has just reached 0 is over, not running.
bool isRunningWithMoreThan(bool stored, float left, float seconds)
{
    return stored && left > seconds;
}

}  // namespace

const std::vector<TutorialStep>& allSteps()
{
    // Built once, on first use, and constant afterwards, so the pointers that dueStep returns stay
    // valid.
    static const std::vector<TutorialStep> steps = [] {
        std::vector<TutorialStep> all;
        for (const std::vector<TutorialStep>* stage :
             {&stageOneSteps(), &stageTwoSteps(), &stageThreeSteps(), &stageFourSteps(), &stageFiveSteps(),
              &stageSixSteps(), &stageSevenSteps(), &stageEightSteps(), &stageTenSteps(), &stageElevenSteps()})
            all.insert(all.end(), stage->begin(), stage->end());
        return all;
    }();
    return steps;
}

bool meets(unsigned needs, const TutorialFacts& f)
{
    using namespace TutorialNeed;
    const struct {
        unsigned need;
        bool holds;
    } checks[] = {
        {kNoSale, !f.saleStored},
        {kSaleLongerThanShortening, isRunningWithMoreThan(f.saleStored, f.saleLeft, kShortenedSeconds)},
        {kSaleRunning, isRunningWithMoreThan(f.saleStored, f.saleLeft, 0)},
        {kSaleOver, f.saleStored && f.saleLeft <= 0},
        {kFewerThanFivePieces, f.piecesChosen < GameConstants::kSetSize},
        {kFivePieces, f.piecesChosen >= GameConstants::kSetSize},
        {kFirstRowShown, f.firstRowShown},
        {kNoResearch, !f.researchStored},
        {kResearchLongerThanShortening, isRunningWithMoreThan(f.researchStored, f.researchLeft, kShortenedSeconds)},
        {kResearchRunning, isRunningWithMoreThan(f.researchStored, f.researchLeft, 0)},
        {kResearchOver, f.researchStored && f.researchLeft <= 0},
        {kReceiveShown, f.receiveShown},
        {kOrderListClosed, !f.orderListOpen},
        {kChartSettled, !f.chartGrowing},
        {kChartGrowing, f.chartGrowing},
        {kPointable, f.pointable},
        {kNothingToPoint, !f.pointable},
        {kAllRecipesOwned, f.allRecipesOwned},
        {kDepartmentRaised, f.departmentRaised},
        {kCoinItemLeft, f.coinItemLeft},
        {kNoCoinItem, !f.coinItemLeft},
        {kListNotScrolled, f.listScroll == TutorialFacts::Scroll::kNotYet},
        {kListScrolling, f.listScroll == TutorialFacts::Scroll::kScrolling},
        {kListScrolled, f.listScroll == TutorialFacts::Scroll::kDone && f.coinItemTileShown},
        {kRecommendShown, f.recommendShown},
        {kRecommendItemLeft, f.recommendItemLeft},
        {kNoRecommendItem, !f.recommendItemLeft},
    };
    // Only the bits set in `needs` are tested, so 0 passes whatever the facts.
    for (const auto& check : checks)
        if ((needs & check.need) && !check.holds) return false;
    return true;
}

const TutorialStep* dueStep(TutorialPlace place, const TutorialFacts& facts, bool balloonShown)
{
    // Table order decides between rows that are due together, so moving a row can change what is
    // shown.
    for (const TutorialStep& s : allSteps()) {
        if (s.place != place) continue;
        if (balloonShown && !s.endsWait) continue;
        if (isDue(s) && meets(s.needs, facts)) return &s;
    }
    return nullptr;
}

const TutorialStep* dueDialogStep(TutorialPlace place)
{
    // The default facts are tested, so a dialog's row may need kPointable, but one that needs
    // kFirstRowShown would not come up.
    return dueStep(place, TutorialFacts{}, false);
}

const TutorialLine& lineFor(const TutorialStep& step, int count)
{
    static const TutorialLine kNoLine;
    if (step.lines.empty()) return kNoLine;
    const int last = static_cast<int>(step.lines.size());
    // With three lines, a count of 0 gives the first and 5 the third. The empty case has to return
    // earlier, since clamp needs a low bound no greater than the high one.
    return step.lines[std::clamp(count, 1, last) - 1];
}

std::string textOf(const TutorialLine& line, const TutorialFacts& facts)
{
    std::string text = CodeTexts::shown(line.text);
    const size_t mark = text.find(kCountMark);
    if (mark != std::string::npos) {
        // Pieces beyond a full set show as 0 left, not as a negative number.
        const int left = std::max(0, GameConstants::kSetSize - facts.piecesChosen);
        text.replace(mark, std::char_traits<char>::length(kCountMark), std::to_string(left));
    }
    return text;
}

}  // namespace TutorialScript
