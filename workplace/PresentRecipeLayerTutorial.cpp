// The recipe present's part in the tutorial: while the recommend stage gives its recipe, an
// outline covers the present's window, and its tap takes the present.

#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/PresentRecipeLayer.h"
#include "workplace/PresentRecipeLayerTags.h"

using engine::Node;
using Opening = TutorialOpening;

struct PresentRecipeLayerTutorial {
    static void take(PresentRecipeLayer& present) { present.closePresentRecipeLayer(); }

    static constexpr TutorialHandlerRow<PresentRecipeLayer> kHandlers[] = {
        {Tutorial::kRecommend, 7, 3, Opening::kNone, &take},
    };
};

void PresentRecipeLayer::createTutorial()
{
    const TutorialStep* step = TutorialScript::dueDialogStep(TutorialPlace::kRecipePresent);
    Node* window = getChildByTag(PresentRecipeLayerTags::kWindow);
    if (!step || !window) return;
    TutorialGuide::point(
        *step, this, window->position(),
        TutorialGuide::handlerFor<PresentRecipeLayer>(*this, *step, PresentRecipeLayerTutorial::kHandlers));
}
