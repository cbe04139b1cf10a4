// The order dialog's part in the tutorial: while the opening or the recommended-order stage
// waits for an order, a pointer over yes marks the step done and orders.

#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/AlertLayerOrderRecipe.h"
#include "workplace/AlertLayerOrderRecipeTags.h"

using engine::Node;
using Opening = TutorialOpening;
namespace Tags = AlertLayerOrderRecipeTags;

namespace {
using Dialog = AlertLayerOrderRecipe;

Node* yesButton(const Dialog& dialog)
{
    Node* menu = dialog.getChildByTag(Tags::kMenu);
    return menu ? menu->getChildByTag(Tags::kYesButton) : nullptr;
}

void pressYes(Dialog& dialog)
{
    Node* yes = yesButton(dialog);
    dialog.menuOK(yes ? yes : &dialog);
}

constexpr TutorialHandlerRow<Dialog> kHandlers[] = {
    {Tutorial::kOpening, 104, 0, Opening::kMarkDone, &pressYes},
    {Tutorial::kRecommendOrder, 6, 0, Opening::kMarkDone, &pressYes},
};
}  // namespace

void AlertLayerOrderRecipe::createTutorial()
{
    const TutorialStep* step = TutorialScript::dueDialogStep(TutorialPlace::kOrderDialog);
    Node* yes = yesButton(*this);
    if (!step || !yes) return;
    TutorialGuide::pointAt(*step, this, *yes, TutorialGuide::handlerFor<Dialog>(*this, *step, kHandlers));
}
