// The hiring dialog's part in the tutorial: while the staff stage (in the shop) or the
// assistant stage (in the lab) waits for a hire, a pointer over yes marks the step done and
// presses yes. Only a hire that can be made is pointed at: the one-button form just closes.

#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/AlertLayerEmployee.h"
#include "workplace/AlertLayerEmployeeTags.h"

using engine::Node;
using Opening = TutorialOpening;
using AlertLayerEmployeeTags::kTagYes;

struct AlertLayerEmployeeTutorial {
    using Dialog = AlertLayerEmployee;

    static void pressYes(Dialog& dialog)
    {
        Node* yes = dialog.button(kTagYes);
        dialog.menuAlertYes(yes ? yes : &dialog);
    }

    static constexpr TutorialHandlerRow<Dialog> kHandlers[] = {
        {Tutorial::kStaff, 6, 0, Opening::kMarkDone, &pressYes},
        {Tutorial::kAssistant, 4, 0, Opening::kMarkDone, &pressYes},
    };
};

void AlertLayerEmployee::createTutorial()
{
    Node* yes = button(kTagYes);
    if (!twoButtons_ || !yes) return;
    const TutorialStep* step = TutorialScript::dueDialogStep(TutorialPlace::kHiringDialog);
    if (!step) return;
    // The staff stage hires in the shop, the assistant stage in the lab.
    const Workplace expected = step->stage == Tutorial::kStaff ? Workplace::kShop : Workplace::kLab;
    if (place_ != expected) return;
    AlertHandler handler =
        TutorialGuide::handlerFor<AlertLayerEmployee>(*this, *step, AlertLayerEmployeeTutorial::kHandlers);
    if (!handler) return;
    TutorialGuide::pointAt(*step, this, *yes, std::move(handler));
}
