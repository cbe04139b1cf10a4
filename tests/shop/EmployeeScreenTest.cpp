/*
 * Plays the hiring screens of the shop and the lab the way a player would: open the list, touch a
 * row's hire button, answer the dialog, then read money, coins and the stored staff level and
 * start time. A sale or research in progress is set up by writing its times into the store first.
 * Rows count from 0 while stored staff levels count from 1, with 0 for nobody. When somebody is
 * already at work a warning comes between the dialog and the hire, and the replaced worker's
 * saving is kept as speed-up time.
 */
#include <gtest/gtest.h>

#include "catalogue/Language.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "kit/AlertLayerExclamation.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/Wallet.h"
#include "shop/StoreMainLayerTags.h"
#include "tests/shop/WorkplaceSession.h"
#include "workplace/AlertLayerEmployee.h"
#include "workplace/AlertLayerEmployeeTags.h"
#include "workplace/SaleClock.h"
#include "workplace/StaffTexts.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreEmployeeLayerTags.h"

namespace {

namespace P = PrivateUserDefault;
namespace Tags = StoreEmployeeLayerTags;
namespace DialogTags = AlertLayerEmployeeTags;

// The shipped tables: shop staff 1 costs 500 (factor 1.5, 30 min), staff 3 costs 3 coins, staff 4
// works at factor 2 for 60 min; lab assistant 1 costs 300 (factor 1.5, 30 min), assistant 2 five coins.
constexpr int kStaffOnePrice = 500;
// A row index: row 2 shows staff 3, the one paid in coins.
constexpr int kCoinStaffRow = 2;
constexpr int kFactorTwoStaffRow = 3;
constexpr int kAssistantOnePrice = 300;

class EmployeeScreenTest : public WorkplaceSession {
protected:
    AlertLayerEmployee* dialog() const
    {
        // Null when no window is open or it is of another type, so the tests also use it to see
        // that the dialog has closed.
        return dynamic_cast<AlertLayerEmployee*>(overlay(OverlayTags::kConfirmWindow));
    }
    std::string dialogText(int tag) const
    {
        engine::Node* n = dialog() ? dialog()->getChildByTag(tag) : nullptr;
        // A missing node gives a marker text, so the comparison fails with a readable message
        // instead of a null access.
        return n ? n->describe() : "<none>";
    }
    bool rowOpen(int row) const
    {
        engine::Node* hire = rowChild(row, Tags::kTagHireButton);
        engine::Node* key = rowChild(row, Tags::kTagKey);
        EXPECT_TRUE(hire && key) << row;
        // Button and key must disagree: a row showing both, or neither, counts as closed.
        return hire && key && hire->isVisible() && !key->isVisible();
    }
    void scrollToTop()
    {
        // The smallest offset shows the first row; offset 0 shows the end of the list.
        list()->setContentOffset({0, list()->minContainerOffset().y});
        driver_->runFrames(1);
    }
    std::string rowText(int row, int tag) const
    {
        engine::Node* n = rowChild(row, tag);
        return n ? n->describe() : "<none>";
    }
    // A sale of `seconds` that began `ago` seconds before now.
    void storeSale(int ago, int seconds)
    {
        // With ago 100 and seconds 3600 the sale began 100 s ago and ends 3500 s from now. The
        // speed-up time is cleared, so saving by earlier staff does not shorten it.
        const int start = static_cast<int>(driver_->now()) - ago;
        for (int n = 1; n <= 5; ++n) P::setStoreOnigiriNo(n, 1);
        P::setStoreOnigiriCount(3);
        P::setStoreOnigiriPrice(100);
        P::setStoreOnigiriSetTime(start);
        P::setStoreOnigiriCompTime(start + seconds);
        P::setStoreOnigiriSpeedUpTime(0);
    }
    // Presses the yes button. In the form with one button this merely closes the dialog, as the
    // test with too few coins relies on.
    void confirm() { pressDialog(OverlayTags::kConfirmWindow, DialogTags::kTagMenu, DialogTags::kTagYes); }
};

TEST_F(EmployeeScreenTest, RowsOpenWithTheStaffingLevel)
{
    // Staffing level n opens the first n rows: level 1 only row 0, level 3 rows 0 to 2. A locked
    // row hides its picture and figures.
    P::setLevelStore(3, 1);
    openShopEmployee();
    EXPECT_NE(find("\"title_shop_5.png\""), nullptr);
    ASSERT_EQ(list()->numberOfCells(), 10);
    EXPECT_TRUE(rowOpen(0));
    EXPECT_EQ(rowText(0, Tags::kTagWage), "賃金：500両");
    EXPECT_EQ(rowText(0, Tags::kTagMinutes), "労働時間：30分");
    EXPECT_EQ(rowText(0, Tags::kTagSpeed), "販売速度：1.50倍");
    EXPECT_EQ(rowChild(0, Tags::kTagPicture)->describe(), "shop_hire_1_1.png");
    driver_->runFrames(18);
    EXPECT_EQ(rowChild(0, Tags::kTagPicture)->describe(), "shop_hire_1_2.png") << "frames alternate";
    EXPECT_FALSE(rowOpen(1));
    EXPECT_TRUE(rowChild(1, Tags::kTagLockCover)->isVisible());
    EXPECT_EQ(rowChild(1, Tags::kTagPicture)->describe(), "tmp_question_hire.png");
    EXPECT_EQ(rowText(1, Tags::kTagWage), "賃金：？？？");
    EXPECT_EQ(rowText(1, Tags::kTagSpeed), "販売速度：？？？");

    P::setLevelStore(3, 3);
    openShopEmployee();
    EXPECT_TRUE(rowOpen(0));
    EXPECT_TRUE(rowOpen(1));
    EXPECT_TRUE(rowOpen(2));
    EXPECT_EQ(rowText(2, Tags::kTagWage), "ゆげみコイン：3枚");
    // The touch on a locked row is judged at the end of the test, where no dialog may be open.
    touchHire(3);
    EXPECT_FALSE(rowOpen(3));
    EXPECT_EQ(rowText(3, Tags::kTagWage), "賃金：？？？");
    EXPECT_EQ(rowText(5, Tags::kTagWage), "ゆげみコイン：？？？") << "a locked coin row";
    EXPECT_EQ(dialog(), nullptr) << "a locked row has no button to tap";
}

TEST_F(EmployeeScreenTest, WorkingTimesReadAsHoursAndMinutesInBothLanguages)
{
    // The shipped tables: shop staff 1, 2, 4 and 10 work 30, 60, 120 and 240 minutes, lab
    // assistant 1 works 30.
    P::setLevelStore(3, 10);
    struct Case {
        Language::Code language;
        int row;
        const char* line;
    };
    const Case shop[] = {
        {Language::Code::Japanese, 0, "労働時間：30分"},  {Language::Code::Japanese, 1, "労働時間：1時間"},
        {Language::Code::Japanese, 3, "労働時間：2時間"}, {Language::Code::Japanese, 9, "労働時間：4時間"},
        {Language::Code::English, 0, "Shift: 30 min"},    {Language::Code::English, 1, "Shift: 1 h"},
        {Language::Code::English, 9, "Shift: 4 h"}};
    for (const Case& c : shop) {
        Language::choose(c.language);
        openShopEmployee();
        touchHire(c.row);
        EXPECT_EQ(rowText(c.row, Tags::kTagMinutes), c.line) << "row " << c.row;
        EXPECT_EQ(dialogText(DialogTags::kTagMinutes), c.line) << "the dialog of row " << c.row;
        confirm();
    }
    Language::choose(Language::Code::Japanese);
    openLabEmployee();
    EXPECT_EQ(rowText(0, Tags::kTagMinutes), "労働時間：30分");

    // No row tested above mixes the two units: 90 minutes split into 1 hour and 30 minutes. The
    // other fields keep their defaults.
    const StaffRow mixed{.price = 1, .minutes = 90};
    EXPECT_EQ(StaffTexts::minutes(mixed), "労働時間：1時間30分");
    Language::choose(Language::Code::English);
    EXPECT_EQ(StaffTexts::minutes(mixed), "Shift: 1 h 30 min");
    // The language is a global choice and other tests here compare Japanese lines.
    Language::choose(Language::Code::Japanese);
}

TEST_F(EmployeeScreenTest, HiringDuringASalePaysAndShowsTheStaffOnTheFloor)
{
    // Exactly the price, so the hire is just affordable and leaves 0.
    Wallet::setMoney(kStaffOnePrice);
    storeSale(0, 600);
    openShopEmployee();
    touchHire(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isTwoButtonForm());
    EXPECT_EQ(dialogText(DialogTags::kTagWage), "賃　　金：500両");
    EXPECT_EQ(dialogText(DialogTags::kTagQuestion), "500両で\n雇いますか？");
    sounds();
    confirm();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(overlay(OverlayTags::kWarningWindow), nullptr) << "nobody to send home";
    EXPECT_EQ(Wallet::money(), 0);
    EXPECT_EQ(P::getManageEmployeeSetLevel(), 1);
    EXPECT_EQ(P::getManageEmployeeSetTime(), driver_->now());
    EXPECT_EQ(employee(), nullptr);
    ASSERT_NE(find("1/3/3"), nullptr) << "back on the floor";
    driver_->runFrames(1);
    EXPECT_TRUE(find("1/3/3/" + std::to_string(StoreMainLayerTags::kTagStaffTimer))->isVisible());
    // Factor 1.5 for 30 minutes covers the whole 600 s sale: it ends after 400 s.
    EXPECT_EQ(find("1/3/3/" + std::to_string(StoreMainLayerTags::kTagTimer))->describe(), "00:06:40");
}

TEST_F(EmployeeScreenTest, ACoinRowTakesCoinsAndTooFewCoinsOnlyTellsSo)
{
    P::setLevelStore(3, 3);
    Wallet::setMoney(100000);
    Wallet::setCoins(2);
    openShopEmployee();
    touchHire(kCoinStaffRow);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isTwoButtonForm());
    EXPECT_EQ(dialogText(DialogTags::kTagQuestion), "ゆげみコインが不足しています。\n(3枚)");
    confirm();
    EXPECT_EQ(dialog(), nullptr);
    // A start time of 0 means nobody was hired.
    EXPECT_EQ(P::getManageEmployeeSetTime(), 0);
    EXPECT_EQ(Wallet::coins(), 2);

    Wallet::setCoins(3);
    touchHire(kCoinStaffRow);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(DialogTags::kTagWage), "ゆげみコイン：3枚");
    EXPECT_EQ(dialogText(DialogTags::kTagQuestion), "ゆげみコイン3枚で\n雇いますか？");
    confirm();
    EXPECT_EQ(Wallet::coins(), 0);
    EXPECT_EQ(Wallet::money(), 100000);
    EXPECT_EQ(P::getManageEmployeeSetLevel(), 3);
}

TEST_F(EmployeeScreenTest, TheHireButtonLooksPressedWhileTheFingerMayStillTap)
{
    openShopEmployee();
    auto* hire = dynamic_cast<engine::MenuItem*>(rowChild(0, Tags::kTagHireButton));
    ASSERT_NE(hire, nullptr);
    // The dispatcher is driven directly because the button has to be examined between finger down
    // and finger up.
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Point centre = hire->worldBoundingBox().center();
    touches.touchDown(centre);
    EXPECT_TRUE(hire->isSelected());
    // 12 points is beyond what still counts as a tap; the scroll test shows that 4 points is
    // within it.
    touches.touchMove({centre.x, centre.y + 12});
    EXPECT_FALSE(hire->isSelected()) << "a drag is no tap any more";
    touches.touchUp({centre.x, centre.y + 12});
    EXPECT_FALSE(hire->isSelected());
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(EmployeeScreenTest, AScrollNeverHires)
{
    Wallet::setMoney(100000);
    openShopEmployee();
    engine::Node* hire = rowChild(0, Tags::kTagHireButton);
    ASSERT_NE(hire, nullptr);
    const engine::Point at = hire->worldBoundingBox().center();
    // Out and back to the button: the finger ends where it began, but travelled too far.
    driver_->drag(at, {at.x, at.y + 30}, 3);
    // Sideways by 12 points: travel across the list's scrolling direction spoils the tap too.
    driver_->drag(at, {at.x + 12, at.y}, 2);
    driver_->runFrames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(P::getManageEmployeeSetTime(), 0);
    // A touch that moves a few points is still a tap.
    scrollToTop();
    // Looked up anew, since scrolling may have replaced the row's cell and with it the button.
    hire = rowChild(0, Tags::kTagHireButton);
    driver_->drag(hire->worldBoundingBox().center(),
                  {hire->worldBoundingBox().center().x + 4, hire->worldBoundingBox().center().y}, 2);
    driver_->runFrames(1);
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(EmployeeScreenTest, ReplacingStaffWarnsFirstAndKeepsWhatTheyHaveSaved)
{
    P::setLevelStore(3, 4);
    Wallet::setMoney(100000);
    // The sale still has 3500 s to run, so the staff's whole 100 s of work fall inside it.
    storeSale(100, 3600);
    // Staff of factor 2 at work since the sale began, 100 s ago.
    P::setManageEmployeeSetLevel(kFactorTwoStaffRow + 1);
    P::setManageEmployeeSetTime(static_cast<int>(driver_->now()) - 100);
    openShopEmployee();

    touchHire(0);
    // With staff at work this does not hire yet; it raises the warning, and the answer to that
    // decides.
    confirm();
    auto* warning = dynamic_cast<AlertLayerExclamation*>(overlay(OverlayTags::kWarningWindow));
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(find("10000/\"※お金の払い戻しはありません※\""), nullptr);
    EXPECT_NE(find("10000/\"今、雇っている人を帰して\\n新しい人を雇いますか？\""), nullptr);
    pressDialog(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, AlertLayerExclamation::kTagNo);
    EXPECT_EQ(overlay(OverlayTags::kWarningWindow), nullptr);
    EXPECT_EQ(dialog(), nullptr) << "no closes the hiring dialog too";
    EXPECT_EQ(P::getManageEmployeeSetLevel(), kFactorTwoStaffRow + 1);
    EXPECT_EQ(Wallet::money(), 100000);

    touchHire(0);
    confirm();
    pressDialog(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, AlertLayerExclamation::kTagYes);
    EXPECT_EQ(overlay(OverlayTags::kWarningWindow), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    // Factor 2 gains one extra second for each second worked, (2 - 1) x 100 = 100. It has to be
    // stored before the new hire overwrites level and start time, from which it is worked out.
    EXPECT_EQ(P::getStoreOnigiriSpeedUpTime(), 100) << "100 s of work at factor 2";
    EXPECT_EQ(P::getManageEmployeeSetLevel(), 1);
    EXPECT_EQ(P::getManageEmployeeSetTime(), driver_->now());
    EXPECT_EQ(Wallet::money(), 100000 - kStaffOnePrice);
}

// The research's remaining time, by the same saving rule as the sale's (a worker of factor p
// makes it advance p seconds a second while both run).
float researchLeft(int64_t now)
{
    // Level 0 means no assistant and leaves the saving at 0.
    const int level = P::getResearchWorkerSetLevel();
    int saving = 0;
    if (level >= 1) {
        const int64_t start = P::getResearchWorkerSetTime();
        const int64_t end = start + 30 * 60;  // assistant 1 works 30 minutes
        // The end is brought nearer by what earlier assistants already saved, so that the present
        // one is not credited for work past it.
        const int64_t researchEnd = P::getStudyRecipeCompTime() - P::getStudyRecipeSpeedUpTime();
        // Factor 1.5 and the 30 minutes above belong to assistant 1, so the result holds while
        // that is the one hired. With 500 s left at the hire, 500 / 1.5 is about 333 s, the saving
        // is the whole 166 s, and 334 s remain.
        saving = SaleClock::staffSaving(start, end, 1.5f, P::getStudyRecipeSetTime(), researchEnd);
    }
    return static_cast<float>(P::getStudyRecipeCompTime() - P::getStudyRecipeSpeedUpTime() - now - saving);
}

TEST_F(EmployeeScreenTest, AnAssistantHiredDuringAResearchMakesItEndSooner)
{
    Wallet::setMoney(2 * kAssistantOnePrice);
    const int now = static_cast<int>(driver_->now());
    P::setStudyRecipeNo(10);
    // The research runs 600 s in all, 100 of them past, which leaves 500.
    P::setStudyRecipeSetTime(now - 100);
    P::setStudyRecipeCompTime(now + 500);
    P::setStudyRecipeSpeedUpTime(0);
    openLabEmployee();
    EXPECT_NE(find("\"title_study_3.png\""), nullptr);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(rowOpen(row)) << "every lab row is open";
    EXPECT_EQ(rowText(0, Tags::kTagSpeed), "研究速度：1.50倍");
    EXPECT_EQ(rowChild(0, Tags::kTagPicture)->describe(), "study_hire_1_1.png");
    EXPECT_FLOAT_EQ(researchLeft(now), 500);

    touchHire(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->place(), Workplace::kLab);
    confirm();
    EXPECT_EQ(labTab()->screenCode, ChildScreenHost::kScreenMain);
    EXPECT_EQ(P::getResearchWorkerSetLevel(), 1);
    EXPECT_EQ(Wallet::money(), kAssistantOnePrice);
    // 500 s of research at factor 1.5 take 333 s: the timer shows 166 s fewer at once.
    EXPECT_FLOAT_EQ(researchLeft(now), 334);

    // A second assistant 100 s later keeps the first one's 50 s.
    driver_->sleep(100);
    // The first hire returned the tab to its main screen, so the list is opened again.
    openLabEmployee();
    touchHire(0);
    confirm();
    pressDialog(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, AlertLayerExclamation::kTagYes);
    // 100 s at factor 1.5 save 100 x 0.5 = 50 s, kept although the assistant's half hour was not
    // over.
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 50);
    EXPECT_EQ(P::getResearchWorkerSetTime(), now + 100);
    EXPECT_EQ(Wallet::money(), 0);
}

TEST_F(EmployeeScreenTest, LockedRowsReadAsClearlyAsOpenOnesAndTheListShowsWholeRows)
{
    // How light a colour is, 0..255.
    auto lightness = [](engine::Color3 c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; };
    // Needs the starting level at which row 0 is open and row 1 locked.
    openShopEmployee();
    for (int tag : {Tags::kTagWage, Tags::kTagMinutes, Tags::kTagSpeed}) {
        SCOPED_TRACE(tag);
        // Dark ink on an open row's cream, light ink on a locked row's dark cover.
        EXPECT_LT(lightness(rowChild(0, tag)->color()), 100);
        EXPECT_GT(lightness(rowChild(1, tag)->color()), 200);
    }
    // At the top of the list and scrolled to its end, no row is cut at the list's edges.
    const engine::Rect view = list()->worldBoundingBox();
    for (const bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "at the end" : "at the top");
        list()->setContentOffset({0, atEnd ? 0 : list()->minContainerOffset().y});
        driver_->runFrames(1);
        int whole = 0;
        for (const auto& cell : list()->liveCells()) {
            const engine::Rect r = cell->worldBoundingBox();
            // Live cells can lie wholly outside the window; those are skipped. Half a point of
            // tolerance absorbs rounding, and a row showing more than that must fit completely.
            if (r.maxY() <= view.minY() + 0.5f || r.minY() >= view.maxY() - 0.5f) continue;  // out of view
            EXPECT_GE(r.minY(), view.minY() - 0.5f) << "row " << cell->index();
            EXPECT_LE(r.maxY(), view.maxY() + 0.5f) << "row " << cell->index();
            ++whole;
        }
        // Keeps the loop from passing with no row looked at.
        EXPECT_GE(whole, 2);
    }
}

}  // namespace
