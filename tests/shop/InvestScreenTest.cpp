/*
 * Drives the investment screen of the shop and the lab as a player would: open it, tap a
 * department, answer the dialog, and let frames run while the chart grows. After each step the
 * tests compare the scene, found by tags and paths, with the levels and the money in the save. The
 * order matters, because the purchase is booked at the confirmation while the badge, the effect
 * and the new shop front follow in later frames. Taps during that animation are ignored, so a test
 * has to run it out before the next department.
 */
#include <gtest/gtest.h>

#include "catalogue/StoreData.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "shop/StoreLayer.h"
#include "tests/shop/WorkplaceSession.h"
#include "workplace/AlertLayerInvest.h"
#include "workplace/AlertLayerInvestTags.h"
#include "workplace/SaleClock.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/StoreInvestLayerTags.h"

namespace {

namespace P = PrivateUserDefault;
namespace Tags = StoreInvestLayerTags;
namespace DialogTags = AlertLayerInvestTags;

// The shipped shop table: shop expansion 1 -> 2 costs 1,000 and sells more sets.
constexpr int kExpansionPrice = 1000;
// One second is 24 frames here, the measure for the frame counts in the tests below.
constexpr int kGrowFrames = 24;  // the chart grows for 1 s

class InvestScreenTest : public WorkplaceSession {
protected:
    void openAllShopKeys()
    {
        for (int d = 1; d <= 4; ++d) P::setFunctionStoreInvestItem(d, 1);
    }
    // Null when no window is open, and also when the window under this tag is of another class,
    // such as the plain notice at the top level. Tests for that notice go through overlay()
    // instead.
    AlertLayerInvest* dialog() const { return dynamic_cast<AlertLayerInvest*>(overlay(OverlayTags::kConfirmWindow)); }
    std::string dialogText(int tag) const
    {
        engine::Node* n = dialog() ? dialog()->getChildByTag(tag) : nullptr;
        return n ? n->describe() : "<none>";
    }
    std::string badge(int department) const
    {
        engine::Node* b = invest()->getChildByTag(Tags::kTagBadge + department);
        return b && b->getChildByTag(Tags::kTagLevel) ? b->getChildByTag(Tags::kTagLevel)->describe() : "<none>";
    }
    // Presses the same button in both forms: it buys in the two-button form and merely closes the
    // one-button form.
    void confirm() { pressDialog(OverlayTags::kConfirmWindow, DialogTags::kTagMenu, DialogTags::kTagYes); }
};

TEST_F(InvestScreenTest, ShopExpansionFromTheFloorGrowsTheShopAndItsNextSale)
{
    openAllShopKeys();
    Wallet::setMoney(kExpansionPrice);
    openShopInvest();
    EXPECT_TRUE(shopTab()->getChildByTag(StoreLayer::kTagWhiteBack)->isVisible());
    EXPECT_EQ(invest()->place(), Workplace::kShop);

    tapDepartment(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isTwoButtonForm());
    EXPECT_EQ(dialogText(DialogTags::kTagHeadingName), "【店舗拡張");
    EXPECT_EQ(dialogText(DialogTags::kTagHeading), "【店舗拡張】に投資すると");
    EXPECT_EQ(dialogText(DialogTags::kTagEffect), "１度に沢山ゆげみが売れます。");
    EXPECT_EQ(dialogText(DialogTags::kTagQuestion), "投資しますか？");
    EXPECT_EQ(dialogText(DialogTags::kTagPrice), "1,000両");
    sounds();
    confirm();
    EXPECT_EQ(dialog(), nullptr);
    // Level and money change at the confirmation, before the chart has grown, so breaking off the
    // animation cannot lose the purchase.
    EXPECT_EQ(P::getLevelStore(1), 2);
    EXPECT_EQ(Wallet::money(), 0) << "exactly the price leaves nothing";

    // While the chart grows, a department tap opens nothing.
    EXPECT_TRUE(invest()->isAnimating());
    tapDepartment(1);
    EXPECT_EQ(dialog(), nullptr);
    driver_->runFrames(kGrowFrames);
    EXPECT_EQ(badge(0), "2");
    EXPECT_TRUE(has(sounds(), "effect SE_LevelUp.mp3"));
    EXPECT_NE(invest()->getChildByTag(Tags::kTagEffect), nullptr) << "the level-up effect";
    // A gauge is scaled by level / 10, so level 2 gives 0.2. The expansion's level is the height
    // of its own gauge and also the width of the next one.
    EXPECT_FLOAT_EQ(invest()->getChildByTag(Tags::kTagGauge)->scaleY(), 0.2f);
    EXPECT_FLOAT_EQ(invest()->getChildByTag(Tags::kTagGauge + 1)->scaleX(), 0.2f);

    // The shop front changes a second after the effect, not before.
    driver_->runFrames(20);
    // The 20 frames since the effect fall short of the 24 that make a second, and the 8 after this
    // pass it at 28, so the change is pinned to a few frames on either side.
    EXPECT_EQ(shopBackground(), "shop_back_1.png");
    driver_->runFrames(8);
    EXPECT_EQ(shopBackground(), "shop_back_2.png");
    EXPECT_FALSE(invest()->isAnimating());

    tap("1/3/4/" + std::to_string(Tags::kTagBackMenu) + "/" + std::to_string(Tags::kTagBackButton));
    EXPECT_EQ(invest(), nullptr);
    EXPECT_NE(find("1/3/3"), nullptr) << "back on the floor";
    EXPECT_NE(find("\"shop_lv_2.png\""), nullptr);

    // The next sale sells the bigger shelf, behind the bigger counter.
    for (int n = 1; n <= 5; ++n) P::setStoreWorkOnigiriNo(n, 1);
    SaleClock::startSale({}, driver_->now());
    // Builds the shop again from the save, so that the count and the counter picture belong to the
    // sale just started.
    reopenShop();
    EXPECT_EQ(P::getStoreOnigiriCount(), static_cast<int>(StoreData::sharedStoreData()->getShelfCountByStoreLevel(2)));
    // Guards the line above: if the table gave both levels the same shelf, the sale would not have
    // shown any growth.
    EXPECT_GT(P::getStoreOnigiriCount(), static_cast<int>(StoreData::sharedStoreData()->getShelfCountByStoreLevel(1)));
    EXPECT_NE(find("\"shop_sell_back_2.png\""), nullptr);
}

TEST_F(InvestScreenTest, OtherShopDepartmentsLeaveTheShopFront)
{
    openAllShopKeys();
    Wallet::setMoney(100000);
    openShopInvest();
    for (int department : {1, 2, 3}) {
        tapDepartment(department);
        confirm();
        // Three seconds cover the growth, the effect and the second's wait after it. A change of
        // the shop front would show by then, and the next department's tap is not swallowed by the
        // animation.
        driver_->runFrames(3 * kGrowFrames);
        EXPECT_EQ(P::getLevelStore(department + 1), 2);
    }
    EXPECT_EQ(shopBackground(), "shop_back_1.png");
}

TEST_F(InvestScreenTest, OneShortOpensTheShortageAndBuysNothing)
{
    openAllShopKeys();
    Wallet::setMoney(kExpansionPrice - 1);
    openShopInvest();
    tapDepartment(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isTwoButtonForm());
    EXPECT_EQ(dialog()->getChildByTag(DialogTags::kTagMenu)->getChildByTag(DialogTags::kTagNo), nullptr);
    EXPECT_EQ(dialogText(DialogTags::kTagQuestion), "資金が不足しています。");
    confirm();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(P::getLevelStore(1), 1);
    EXPECT_EQ(Wallet::money(), kExpansionPrice - 1);
    EXPECT_FALSE(invest()->isAnimating());
    // A refused purchase must not leave the screen locked as if a chart were growing, so a second
    // tap has to open the dialog again.
    tapDepartment(0);
    EXPECT_NE(dialog(), nullptr) << "the buttons still take taps";
}

TEST_F(InvestScreenTest, TheTenthLevelIsTheLast)
{
    openAllShopKeys();
    // Department 1 is stored under 2; one purchase takes it from 9 to 10.
    P::setLevelStore(2, 9);
    Wallet::setMoney(100000000);
    openShopInvest();
    tapDepartment(1);
    confirm();
    driver_->runFrames(2 * kGrowFrames);
    EXPECT_EQ(P::getLevelStore(2), 10);
    EXPECT_EQ(badge(1), "10");
    EXPECT_FLOAT_EQ(invest()->getChildByTag(Tags::kTagGauge + 1)->scaleY(), 1.0f) << "the chart reaches the button";
    const int money = Wallet::money();

    tapDepartment(1);
    // Read through overlay(), because the notice has the dialog's tag but not its class, and
    // dialog() would give null.
    engine::Node* notice = overlay(OverlayTags::kConfirmWindow);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->kind(), "AlertLayerEx");
    EXPECT_NE(find("303/\"十分投資されています。\""), nullptr);
    tap("303/\"tmp_btn_yes.png\"");
    EXPECT_EQ(overlay(OverlayTags::kConfirmWindow), nullptr);
    EXPECT_EQ(P::getLevelStore(2), 10);
    EXPECT_EQ(Wallet::money(), money);
}

TEST_F(InvestScreenTest, AClosedDepartmentShowsItsKeyAndTakesNoTapAtAnyLevel)
{
    P::setFunctionStoreInvestItem(1, 1);
    // Level 5 and ample money leave the key as the reason for the refusal; department 0 is opened
    // as the contrast.
    P::setLevelStore(4, 5);
    Wallet::setMoney(1000000);
    openShopInvest();
    // The menu's children are tagged with the 0-based department, so child 3 belongs to the level
    // stored under 4.
    auto* button = dynamic_cast<engine::MenuItem*>(invest()->getChildByTag(Tags::kTagDepartmentMenu)->getChildByTag(3));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->getChildByTag(Tags::kTagKey)->isVisible());
    EXPECT_FALSE(
        invest()->getChildByTag(Tags::kTagDepartmentMenu)->getChildByTag(0)->getChildByTag(Tags::kTagKey)->isVisible());
    tapDepartment(3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(P::getLevelStore(4), 5);
}

// Beside its price the dialog says what the next level changes: for the shop's expansion the
// sets a sale sells, the length and the takings of a sale of the last set sold (a plain one
// while nothing is sold or the stars are hidden); for the other departments what opens.
TEST_F(InvestScreenTest, TheDialogShowsWhatTheNextLevelChanges)
{
    openAllShopKeys();
    Wallet::setMoney(0);  // the one-button form says it too
    openShopInvest();
    // The shelf grows from 3 to 5 sets. At 60 s a set that is 3 and 5 minutes, and four stars
    // halve it to 1:30 and 2:30, but only when they are shown. A price of 120 brings 360 and 600;
    // with a price of 0 the takings line is left out.
    struct Case {
        int department, previousPrice, previousStars;
        bool starsShown;
        const char* change;
    } cases[] = {
        {0, 0, 0, false, "販売数：3 → 5セット\n販売時間：00:03:00 → 00:05:00"},
        {0, 120, 4, false, "販売数：3 → 5セット\n販売時間：00:03:00 → 00:05:00\n売上：360 → 600両"},
        {0, 120, 4, true, "販売数：3 → 5セット\n販売時間：00:01:30 → 00:02:30\n売上：360 → 600両"},
        {1, 120, 3, true, "販売時間：00:03:00 → 00:02:56"},
        {2, 0, 0, false, "雇える店員：1 → 2種類"},
        {3, 0, 0, false, "オススメセット：1 → 2種類"},
    };
    for (const Case& c : cases) {
        // Written before the tap, because the dialog's text is made for the state at its opening.
        P::setStorePreviousOnigiriPrice(c.previousPrice);
        P::setStorePreviousOnigiriPopularity(c.previousStars);
        P::setFunctionStar(c.starsShown ? 1 : 0);
        tapDepartment(c.department);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialogText(DialogTags::kTagChange), c.change) << "department " << c.department;
        // With no money the button only closes the dialog, so the levels stay at 1 and the rows do
        // not affect one another.
        pressDialog(OverlayTags::kConfirmWindow, DialogTags::kTagMenu, DialogTags::kTagYes);
        ASSERT_EQ(dialog(), nullptr);
    }
    P::setLevelStore(1, 10);
    // The level was changed behind the screen's back, so the screen is removed and opened anew to
    // start from level 10.
    invest()->removeFromParent();
    openShopInvest();
    tapDepartment(0);
    EXPECT_EQ(dialog(), nullptr) << "the top level has no next one to show";
}

TEST_F(InvestScreenTest, TheLabChartRaisesTheLabDepartments)
{
    for (int d = 1; d <= 4; ++d) P::setFunctionStoreInvestItem(d, 0);  // shop keys do not matter here
    Wallet::setMoney(500);
    openLabInvest();
    EXPECT_EQ(invest()->place(), Workplace::kLab);
    EXPECT_NE(find("\"title_study_1.png\""), nullptr);
    EXPECT_NE(find("\"study_graph_back.png\""), nullptr);
    // A lab button has no key child at all, unlike an open shop button, whose key is there but
    // hidden.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(invest()->getChildByTag(Tags::kTagDepartmentMenu)->getChildByTag(d)->getChildByTag(Tags::kTagKey),
                  nullptr);

    tapDepartment(3);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(DialogTags::kTagHeading), "【味】に投資すると");
    EXPECT_EQ(dialogText(DialogTags::kTagHeadingName), "【味");
    EXPECT_EQ(dialogText(DialogTags::kTagEffect), "美味しいレシピの開発成功率が\nあがります。");
    EXPECT_EQ(dialogText(DialogTags::kTagPrice), "500両");
    EXPECT_EQ(dialogText(DialogTags::kTagChange), "レベル：1 → 2");
    confirm();
    driver_->runFrames(3 * kGrowFrames);
    EXPECT_EQ(P::getLevelStudy(4), 2);
    // Shop and lab have a department 3 each, and the purchase must reach only the lab's level.
    EXPECT_EQ(P::getLevelStore(4), 1);
    EXPECT_EQ(Wallet::money(), 0);
    // Checked after three seconds, when a delayed change like that of the shop front would have
    // happened.
    EXPECT_EQ(labTab()->backgroundChanges, 0);

    tap("1/4/4/" + std::to_string(Tags::kTagBackMenu) + "/" + std::to_string(Tags::kTagBackButton));
    EXPECT_EQ(labTab()->screenCode, ChildScreenHost::kScreenMain);
    EXPECT_EQ(invest(), nullptr);
}

}  // namespace
