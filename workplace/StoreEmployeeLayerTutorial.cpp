// The hiring screen's part in the tutorial, in the shop (the staff stage) and in the lab (the
// assistant stage): what it reports of itself, where its hire buttons are and what each of its
// steps runs. It asks when it is built and after each talk.

#include "catalogue/CodeTexts.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/Wallet.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "workplace/EmployeeCell.h"
#include "workplace/HiringRules.h"
#include "workplace/StaffTable.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreEmployeeLayerTags.h"

using engine::Node;
using engine::Point;
using engine::TableView;
using engine::TableViewCell;
using namespace StoreEmployeeLayerTags;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;
constexpr int kFirstRow = 0;
constexpr int kPresentStep = 2;
constexpr int kCoinLockType = 2;
}  // namespace

int StoreEmployeeLayer::firstCoinRow()
{
    const int rows = StaffTable::count(Workplace::kLab);
    for (int row = 0; row < rows; ++row) {
        const std::optional<StaffRow> staff = StaffTable::row(Workplace::kLab, row + 1);
        if (staff && staff->lockType == kCoinLockType) return row;
    }
    return kFirstRow;
}

int StoreEmployeeLayer::firstCoinRowPrice()
{
    const std::optional<StaffRow> staff = StaffTable::row(Workplace::kLab, firstCoinRow() + 1);
    return staff && staff->lockType == kCoinLockType ? staff->price : 0;
}

struct StoreEmployeeLayerTutorial {
    using Hiring = StoreEmployeeLayer;

    static TutorialFacts facts(const Hiring& hiring)
    {
        TutorialFacts facts;
        TableView* table = hiring.list();
        facts.firstRowShown = table && table->cellAtIndex(kFirstRow);
        // The row the stage hires must exist and be open.
        const int row = hiring.place_ == Workplace::kShop ? kFirstRow : Hiring::firstCoinRow();
        facts.pointable = table && row < table->numberOfCells() && HiringRules::isRowAvailable(hiring.place_, row) &&
                          HiringRules::getCost(hiring.place_, row).has_value();
        return facts;
    }

    // The hire button of `row`, scrolled into view first; null when the row is not built.
    static Node* hireButton(const Hiring& hiring, int row, bool scroll)
    {
        TableView* table = hiring.list();
        if (!table || row < 0 || row >= table->numberOfCells()) return nullptr;
        if (scroll) {
            // The row's top at the top of the list (as near as the list's ends allow).
            const float top = table->viewSize().height - table->cellRect(row).maxY();
            table->setContentOffset({0, top});
        }
        TableViewCell* cell = table->cellAtIndex(row);
        return cell ? cell->getChildByTag(kTagHireButton) : nullptr;
    }

    static const TutorialScreen<Hiring>& screen()
    {
        static const TutorialControlRow<Hiring> controls[] = {
            {Control::kFirstHireButton,
             [](const Hiring& hiring, Point& at) {
                 return TutorialGuide::visibleCentre(hireButton(hiring, kFirstRow, false), at);
             }},
            {Control::kCoinHireButton,
             [](const Hiring& hiring, Point& at) {
                 return TutorialGuide::visibleCentre(hireButton(hiring, Hiring::firstCoinRow(), true), at);
             }},
        };
        static const TutorialHandlerRow<Hiring> handlers[] = {
            // --- the staff stage ---
            {kStaff, 5, 0, Opening::kMarkDone, [](Hiring& hiring) { hiring.touchedOK(kFirstRow); }},
            {kStaff, 5, 9, Opening::kResetCount,
             [](Hiring&) {
                 TutorialStageEnds::abandonStaff("the hiring list has no first employee to hire");
                 TutorialGuide::endStage(kStaff);
             }},
            // --- the assistant stage ---
            {kAssistant, 2, 1, Opening::kNone, &giveAssistantPresent},
            {kAssistant, 2, 2, Opening::kNone, &assistantPresentTaken},
            {kAssistant, 3, 0, Opening::kMarkDone, [](Hiring& hiring) { hiring.touchedOK(Hiring::firstCoinRow()); }},
            {kAssistant, 3, 9, Opening::kResetCount,
             [](Hiring&) {
                 TutorialStageEnds::abandonAssistant("the assistant list has no row to hire");
                 TutorialGuide::endStage(kAssistant);
             }},
        };
        static const TutorialScreen<Hiring> screen{TutorialAsking::kOnEvent, controls, handlers};
        return screen;
    }

    // The coins of the first assistant paid in coins. The present pays when it is closed, in
    // one commit with its key (assistantPresentTaken).
    static void giveAssistantPresent(Hiring& hiring)
    {
        if (TutorialPresents::isGiven(kAssistant, kPresentStep)) {
            assistantPresentTaken(hiring);
            return;
        }
        if (PresentOnigiriCoinLayer::create(CodeTexts::shown(TutorialPresents::kAssistantTitle),
                                            Hiring::firstCoinRowPrice(), PresentOnigiriCoinLayer::kTagTutorialGift,
                                            &hiring, [target = &hiring](Node*) { assistantPresentTaken(*target); }))
            return;
        // Without its dialog the coins are still given, once.
        Wallet::addCoins(Hiring::firstCoinRowPrice());
        assistantPresentTaken(hiring);
    }

    static void assistantPresentTaken(Hiring& hiring)
    {
        Tutorial::markDone(kAssistant, kPresentStep);
        hiring.tutorial_.resetTapCount();
        TutorialPresents::markGiven(kAssistant, kPresentStep);
        hiring.createTutorial();
    }
};

void StoreEmployeeLayer::createTutorial(Node*)
{
    const TutorialPlace place = place_ == Workplace::kShop ? TutorialPlace::kShopHiring : TutorialPlace::kLabHiring;
    tutorial_.ask(*this, place, StoreEmployeeLayerTutorial::facts(*this), StoreEmployeeLayerTutorial::screen());
}
