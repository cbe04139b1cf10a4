// The takings' and the money presents' part in the tutorial: while a stage waits for this
// result, it is held open with the present's sound and confetti under a pointer that closes it
// (the takings of the first sale also end their step).

#include "common/CommonFunction.h"
#include "kit/AlertLayer.h"
#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/ResultLayer.h"

using engine::Node;
using Opening = TutorialOpening;

namespace {
const char* const kPresentSound = "SE_Recipe.mp3";
}  // namespace

struct ResultLayerTutorial {
    using Result = ResultLayer;

    static void close(Result& result) { result.closeResultLayer(&result); }

    static constexpr TutorialHandlerRow<Result> kHandlers[] = {
        // --- the opening: the takings of the first sale, then the money present ---
        {Tutorial::kOpening, 8, 0, Opening::kMarkDone, &close},
        {Tutorial::kOpening, 204, 2, Opening::kNone, &close},
        // --- the presents of the lab's and the shop's investment stages ---
        {Tutorial::kLabInvest, 2, 2, Opening::kNone, &close},
        {Tutorial::kShopInvest, 2, 2, Opening::kNone, &close},
        // --- the staff stage's present ---
        {Tutorial::kStaff, 1, 2, Opening::kNone, &close},
    };
};

void ResultLayer::pointForTutorial(TutorialPlace place)
{
    const TutorialStep* step = TutorialScript::dueDialogStep(place);
    Node* window = getChildByTag(kTagWindow);
    if (!step || !window) return;
    setTutorialLock(true);
    CommonFunction::myEffectPlayWithFile(kPresentSound);
    // The layer covers the screen from the origin: the window's place is its place on the screen.
    if (AlertLayer* pointer =
            TutorialGuide::point(*step, this, window->position(),
                                 TutorialGuide::handlerFor<ResultLayer>(*this, *step, ResultLayerTutorial::kHandlers)))
        pointer->createCongratulations();
}
