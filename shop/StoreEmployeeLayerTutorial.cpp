// The hiring screen's part in the tutorial: its due step when it is built and after each
// talk, where the hire buttons are, and the handlers of the staff stage (7, in the shop) and
// the assistant stage (8, in the lab).

#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/Wallet.h"
#include "shop/EmployeeCell.h"
#include "shop/HiringRules.h"
#include "shop/StaffTable.h"
#include "shop/StoreEmployeeLayer.h"
#include "shop/StoreEmployeeLayerTags.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"

using engine::Node;
using engine::Point;
using engine::TableView;
using engine::TableViewCell;
using namespace StoreEmployeeLayerTags;

namespace {
constexpr int kStaff = Tutorial::kStaff;
constexpr int kAssistant = Tutorial::kAssistant;
constexpr int kFirstRow = 0;
constexpr int kPresentStep = 2;
// The lockType that marks a row as paid in coins.
constexpr int kCoinLockType = 2;

}  // namespace

int StoreEmployeeLayer::firstCoinRow()
{
    const int rows = StaffTable::count(Workplace::kLab);
    for (int row = 0; row < rows; ++row) {
        // Rows count from 0 and staff levels from 1, so row 2 reads level 3.
        const std::optional<StaffRow> staff = StaffTable::row(Workplace::kLab, row + 1);
        if (staff && staff->lockType == kCoinLockType) return row;
    }
    // With no coin row the result is still a usable index, so callers that need a real coin row
    // must check the row themselves.
    return kFirstRow;
}

int StoreEmployeeLayer::firstCoinRowPrice()
{
    const std::optional<StaffRow> staff = StaffTable::row(Workplace::kLab, firstCoinRow() + 1);
    // The lock type is tested again because firstCoinRow may have fallen back to row 0. Without
    // the test, the price of a row not paid in coins would be given out as coins.
    return staff && staff->lockType == kCoinLockType ? staff->price : 0;
}

void StoreEmployeeLayer::createTutorial(Node*)
{
    const TutorialPlace place = place_ == Workplace::kShop ? TutorialPlace::kShopHiring : TutorialPlace::kLabHiring;
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step = TutorialScript::dueStep(place, facts, false);
    if (!step) return;
    // The old balloon goes only once another step is due; with no step due the method has already
    // returned.
    TutorialGuide::removeBalloon();
    // createTutorial is passed along as a handler, so that after a talk the due step is looked up
    // again from fresh facts.
    tutorial_.show(
        *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); },
        tutorialHandler(*step), alertHandler(this, &StoreEmployeeLayer::createTutorial));
}

TutorialFacts StoreEmployeeLayer::tutorialFacts() const
{
    TutorialFacts facts;
    TableView* table = list();
    // True only if the row's cell is built, not merely counted.
    facts.firstRowShown = table && table->cellAtIndex(kFirstRow);
    // The row the stage hires must exist and be open.
    const int row = place_ == Workplace::kShop ? kFirstRow : firstCoinRow();
    // The row must be within the list, open and priced, as touchedOK would otherwise refuse it. In
    // an empty lab firstCoinRow gives 0, and 0 < 0 fails, so nothing is pointable.
    facts.pointable = table && row < table->numberOfCells() && HiringRules::isRowAvailable(place_, row) &&
                      HiringRules::getCost(place_, row).has_value();
    return facts;
}

Node* StoreEmployeeLayer::hireButton(int row, bool scroll) const
{
    TableView* table = list();
    if (!table || row < 0 || row >= table->numberOfCells()) return nullptr;
    if (scroll) {
        // The row's top at the top of the list (as near as the list's ends allow).
        const float top = table->viewSize().height - table->cellRect(row).maxY();
        table->setContentOffset({0, top});
    }
    // Fetched after the scroll, because a row outside the view may have no cell until then.
    TableViewCell* cell = table->cellAtIndex(row);
    return cell ? cell->getChildByTag(kTagHireButton) : nullptr;
}

bool StoreEmployeeLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kFirstHireButton:
            return TutorialGuide::visibleCentre(hireButton(kFirstRow, false), at);
        case TutorialControl::kCoinHireButton:
            // The coin row can lie far down the list, so it is scrolled into view before its
            // button's centre is taken.
            return TutorialGuide::visibleCentre(hireButton(firstCoinRow(), true), at);
        default:
            return false;
    }
}

AlertHandler StoreEmployeeLayer::tutorialHandler(const TutorialStep& step)
{
    // Each handler's name repeats the numbers of its entry, with a final 0 left out: stage 7, step
    // 5, 0 is touchedTutorial_7_5. The entries ending in 9 give the stage up when there is no row
    // to hire.
    static const TutorialHandlerEntry<StoreEmployeeLayer> entries[] = {
        // the staff and assistant stages
        {kStaff, 5, 0, &StoreEmployeeLayer::touchedTutorial_7_5},
        {kStaff, 5, 9, &StoreEmployeeLayer::touchedTutorial_7_5_9},
        {kAssistant, 2, 1, &StoreEmployeeLayer::touchedTutorial_8_2_1},
        {kAssistant, 2, 2, &StoreEmployeeLayer::touchedTutorial_8_2_2},
        {kAssistant, 3, 0, &StoreEmployeeLayer::touchedTutorial_8_3},
        {kAssistant, 3, 9, &StoreEmployeeLayer::touchedTutorial_8_3_9},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StoreEmployeeLayer::touchedTutorial_7_5(Node*)
{
    // The step is marked done before the dialog opens, so it counts as done even if the player
    // then answers no. The hire itself goes the same way as a tap on the button.
    Tutorial::markDone(kStaff, 5);
    tutorial_.resetTapCount();
    touchedOK(kFirstRow);
}

void StoreEmployeeLayer::touchedTutorial_7_5_9(Node*)
{
    tutorial_.resetTapCount();
    // Giving the stage up comes first, with its reason, and then the guide ends it.
    TutorialStageEnds::abandonStaff("the hiring list has no first employee to hire");
    TutorialGuide::endStage(kStaff);
}

void StoreEmployeeLayer::touchedTutorial_8_2_1(Node*)
{
    // A present already given goes straight to the closing step, so that no coins are paid a
    // second time.
    if (TutorialPresents::isGiven(kAssistant, kPresentStep)) {
        touchedTutorial_8_2_2(this);
        return;
    }
    // The present pays when it is closed, in one commit with its key (touchedTutorial_8_2_2).
    if (PresentOnigiriCoinLayer::create(TutorialPresents::kAssistantTitle, firstCoinRowPrice(),
                                        PresentOnigiriCoinLayer::kTagTutorialGift, this,
                                        [this](Node* s) { touchedTutorial_8_2_2(s); }))
        return;
    // Without its dialog the coins are still given, once.
    Wallet::addCoins(firstCoinRowPrice());
    // Called directly, as there is no dialog to close; it marks the present as given.
    touchedTutorial_8_2_2(this);
}

void StoreEmployeeLayer::touchedTutorial_8_2_2(Node*)
{
    // Both marks are set before createTutorial, which would otherwise find this same step due
    // again.
    Tutorial::markDone(kAssistant, kPresentStep);
    tutorial_.resetTapCount();
    TutorialPresents::markGiven(kAssistant, kPresentStep);
    createTutorial();
}

void StoreEmployeeLayer::touchedTutorial_8_3(Node*)
{
    Tutorial::markDone(kAssistant, 3);
    tutorial_.resetTapCount();
    // Uses the same search as the balloon and the present, so the row pointed at, the coins given
    // and the row hired agree.
    touchedOK(firstCoinRow());
}

void StoreEmployeeLayer::touchedTutorial_8_3_9(Node*)
{
    tutorial_.resetTapCount();
    TutorialStageEnds::abandonAssistant("the assistant list has no row to hire");
    TutorialGuide::endStage(kAssistant);
}
