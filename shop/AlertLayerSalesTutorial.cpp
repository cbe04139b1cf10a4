// The sale confirmation's part in the tutorial: while a stage waits for the player's yes, a
// pointer over the yes button marks the step done and presses yes.

#include "kit/TutorialGuide.h"
#include "shop/AlertLayerSales.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
using Opening = TutorialOpening;

struct AlertLayerSalesTutorial {
    using Dialog = AlertLayerSales;

    static Node* yesButton(Dialog& dialog)
    {
        Node* menu = dialog.getChildByTag(Dialog::kTagMenu);
        return menu ? menu->getChildByTag(Dialog::kTagYes) : nullptr;
    }

    static void pressYes(Dialog& dialog)
    {
        Node* yes = yesButton(dialog);
        dialog.menuAlertOK(yes ? yes : &dialog);
    }

    static constexpr TutorialHandlerRow<Dialog> kHandlers[] = {
        {Tutorial::kOpening, 5, 0, Opening::kMarkDone, &pressYes},
        {Tutorial::kRecommend, 10, 0, Opening::kMarkDone, &pressYes},
    };
};

void AlertLayerSales::pointForTutorial()
{
    const TutorialStep* step = TutorialScript::dueDialogStep(TutorialPlace::kSaleConfirmation);
    Node* yes = AlertLayerSalesTutorial::yesButton(*this);
    if (!step || !yes) return;
    TutorialGuide::pointAt(
        *step, this, *yes,
        TutorialGuide::handlerFor<AlertLayerSales>(*this, *step, AlertLayerSalesTutorial::kHandlers));
}
