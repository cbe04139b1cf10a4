// The investment dialog's part in the tutorial: while the lab's or the shop's investment stage,
// or the staff stage, waits for an investment, a pointer over yes marks the step done and
// presses yes. Only an investment that can be made is pointed at: the one-button form just
// closes.

#include "common/Departments.h"
#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/AlertLayerInvest.h"

using engine::Node;
using Opening = TutorialOpening;

namespace {
// The shop's sales promotion, the staff stage's investment.
constexpr int kPromotion = departmentIndex(ShopDepartment::kSalesPromotion);
}  // namespace

struct AlertLayerInvestTutorial {
    using Dialog = AlertLayerInvest;

    static void pressYes(Dialog& dialog)
    {
        Node* yes = dialog.yesButton();
        dialog.menuAlertOK(yes ? yes : &dialog);
    }

    static constexpr TutorialHandlerRow<Dialog> kHandlers[] = {
        {Tutorial::kLabInvest, 3, 0, Opening::kMarkDone, &pressYes},
        {Tutorial::kShopInvest, 3, 0, Opening::kMarkDone, &pressYes},
        {Tutorial::kStaff, 2, 0, Opening::kMarkDone, &pressYes},
    };
};

void AlertLayerInvest::createTutorial()
{
    Node* yes = yesButton();
    if (!twoButtons_ || !yes) return;
    const TutorialStep* step = TutorialScript::dueDialogStep(TutorialPlace::kInvestDialog);
    if (!step) return;
    // The staff stage invests in the shop's sales promotion only.
    if (step->stage == Tutorial::kStaff && (place_ != Workplace::kShop || department_ != kPromotion)) return;
    AlertHandler handler =
        TutorialGuide::handlerFor<AlertLayerInvest>(*this, *step, AlertLayerInvestTutorial::kHandlers);
    if (!handler) return;
    TutorialGuide::pointAt(*step, this, *yes, std::move(handler));
}
