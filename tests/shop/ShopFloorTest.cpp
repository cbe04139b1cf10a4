/*
 * Plays the shop floor in a headless game, from an empty counter through a running sale to sold
 * out and collected, and checks the nodes shown, the saved values and the sounds played. A test
 * that needs a sale writes it to the store before it opens the floor, so the screen is built from
 * saved state. Time moves in two ways: runFrames plays frames at 24 to the second, and sleep lets
 * whole seconds pass on the clock. Nodes are found by a path below kMain or by a quoted picture
 * name. The GuestRules and StarShowRules tests need no game: they call the rule functions directly
 * with plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/testing/HeadlessDriver.h"
#include "kit/AlertLayer.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "shop/GuestSprite.h"
#include "shop/StarShow.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "tests/shop/ShopFloorFixture.h"
#include "workplace/SaleClock.h"

namespace {

using ShopFloorTest = ShopFloorFixture;

TEST_F(ShopFloorTest, EmptyCounterShowsOnlyTheMakeButtonAndNoGuests)
{
    openShop();
    EXPECT_TRUE(shown("\"shop_btn_make_1.png\""));
    EXPECT_EQ(find("\"shop_btn_make_2.png\""), nullptr);
    // With no sale stored guest(0) is null, so a test that reads a guest's moveState has to store
    // a sale before opening the floor.
    EXPECT_EQ(screen()->guest(0), nullptr);
    EXPECT_FALSE(shown(std::string(kMain) + "/31")) << "no timer without a sale";
    EXPECT_FALSE(shown(std::string(kMain) + "/30"));
}

// The 90 s sale is followed in two steps: 30 s of frames bring the timer from 00:01:30 to
// 00:01:00, then 61 s carry it one second past the end. The sound count therefore covers the
// moment of the end and the time after it.
TEST_F(ShopFloorTest, RunningSaleCountsDownAndEndsWithOneEndSound)
{
    storeSale(90);
    openShop();
    EXPECT_TRUE(shown(std::string(kMain) + "/31"));
    EXPECT_EQ(timerText(), "00:01:30");
    EXPECT_TRUE(shown("\"shop_btn_make_2.png\""));
    EXPECT_NE(screen()->guest(0), nullptr);
    EXPECT_NE(screen()->guest(1), nullptr);
    EXPECT_EQ(find(std::string(kMain) + "/9#5")->kind(), "ParticleSystem") << "steam behind every item";

    driver_->runFrames(24 * 30);
    EXPECT_EQ(timerText(), "00:01:00");
    // The result is dropped on purpose, so that the count at the end covers just the sounds from
    // here on.
    sounds();
    driver_->runFrames(24 * 61);
    EXPECT_FALSE(shown(std::string(kMain) + "/31"));
    EXPECT_TRUE(shown(std::string(kMain) + "/30")) << "sold out";
    EXPECT_TRUE(shown(std::string(kMain) + "/32/4")) << "collect button";
    EXPECT_TRUE(shown(std::string(kMain) + "/32/5")) << "register";
    EXPECT_FALSE(shown(std::string(kMain) + "/32/3")) << "make button hidden";
    // Two more seconds on the sold-out floor would bring out an end sound that repeats from frame
    // to frame.
    driver_->runFrames(48);
    EXPECT_EQ(count(sounds(), "effect SE_End.mp3"), 1);
}

// Nothing is stored again after either restart, so both checks rest on the sale saved at the
// start. The first restart comes one second into the 120 s sale and finds it running; the second
// is followed by 600 s of sleep and finds it long over.
TEST_F(ShopFloorTest, RestartDuringAndAfterTheSale)
{
    storeSale(120);
    openShop();
    driver_->runFrames(24);
    std::string error;
    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->runFrames(1);
    // A restart puts the game back at its start, so the shell has to be entered again before the
    // shop can be opened.
    enterShell();
    openShop();
    EXPECT_TRUE(shown(std::string(kMain) + "/31")) << "the sale goes on after a restart";
    EXPECT_FALSE(screen()->isEndSoundPlayed());

    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->sleep(600);  // closed until long after the end
    driver_->runFrames(1);
    enterShell();
    openShop();
    driver_->runFrames(24);
    EXPECT_TRUE(shown(std::string(kMain) + "/30"));
    EXPECT_TRUE(shown(std::string(kMain) + "/32/4"));
    EXPECT_EQ(count(sounds(), "effect SE_End.mp3"), 0) << "a sale that ended unseen opens silently";
}

// The sale is already over when the floor opens, because 31 s pass on a 30 s sale. The register is
// tapped first; the collect button and the handler itself are then tried again before the result
// opens, and one sound of each kind shows that the later attempts did nothing.
TEST_F(ShopFloorTest, CollectingPaysOnceEvenWithBothControlsTapped)
{
    storeSale(30);
    driver_->sleep(31);
    openShop();
    // Read before the tap as the baseline, so the checks below hold whatever amount the player
    // starts with.
    const int money = PrivateUserDefault::getGaugeMoney();
    std::string error;
    ASSERT_TRUE(driver_->tap(std::string(kMain) + "/32/5", error)) << error;
    driver_->runFrames(1);
    EXPECT_NE(find(std::string(kMain) + "/50"), nullptr) << "coin particles";
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(find(std::string(kMain) + "/32/4"))->isEnabled());
    driver_->tap(std::string(kMain) + "/32/4", error);  // disabled: may take no touch at all
    screen()->touchedCollect(nullptr);                  // and a direct second call is ignored
    const auto played = sounds();
    EXPECT_EQ(count(played, "effect SE_Register.mp3"), 1);
    EXPECT_EQ(count(played, "effect SE_Money.mp3"), 1);

    // 30 frames are 1.25 s, enough to pass the 1.05 s delay.
    driver_->runFrames(30);  // 1.05 s: the result opens
    ASSERT_NE(find("10001"), nullptr) << "the result overlay";
    EXPECT_EQ(PrivateUserDefault::getGaugeMoney(), money) << "paid when the result closes";
    driver_->touch({160, 240});
    driver_->runFrames(2);
    driver_->touch({160, 240});
    driver_->runFrames(2);
    EXPECT_EQ(PrivateUserDefault::getGaugeMoney(), money + 300);
    EXPECT_EQ(PrivateUserDefault::getDailySalesNumber(), 1);
    // A set time of 0 means no sale is stored, which is why the floor returns to its empty
    // counter.
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSetTime(), 0);
    EXPECT_EQ(PrivateUserDefault::getStorePreviousOnigiriPrice(), 100);
    EXPECT_TRUE(shown("\"shop_btn_make_1.png\"")) << "back to the empty counter";
}

// The search for an approaching guest takes at most 12 s, so at least 28 s of the 40 s sale remain
// when it stops. The 60 s of sleep then certainly pass the end while a guest is up or on its way.
TEST_F(ShopFloorTest, GuestsWalkAwayWhenTheSaleEndsAndDoNotComeBack)
{
    storeSale(40);
    openShop();
    bool cameUp = false;
    for (int i = 0; i < 24 * 12 && !cameUp; ++i) {
        driver_->runFrames(1);
        for (int k = 0; k < 2; ++k) {
            const int s = screen()->guest(k)->moveState;
            cameUp = cameUp || s == GuestSprite::kStateUp || s == GuestSprite::kStateWait;
        }
    }
    // Without this the later checks could pass on guests that had never left their resting place.
    ASSERT_TRUE(cameUp) << "a guest walks up within 12 s";
    driver_->sleep(60);
    driver_->runFrames(1);
    for (int k = 0; k < 2; ++k) {
        const int s = screen()->guest(k)->moveState;
        EXPECT_TRUE(s == GuestSprite::kStateDown || s == GuestSprite::kStateStop) << "guest " << k << " state " << s;
    }
    // Watches 20 s frame by frame, since a guest that turned back for a moment would be missed by
    // one look at the end. ASSERT stops at the first wrong state instead of reporting it for each
    // frame.
    for (int i = 0; i < 24 * 20; ++i) {
        driver_->runFrames(1);
        for (int k = 0; k < 2; ++k) {
            const int s = screen()->guest(k)->moveState;
            ASSERT_TRUE(s == GuestSprite::kStateDown || s == GuestSprite::kStateStop) << "came back: " << s;
        }
    }
}

// The cases sit on both sides of each limit: a draw of 29 sends the guest down and 30 lets it buy;
// 5 s remaining sends it down and 5.5 s does not. For a buyer the last argument, 160, splits the
// floor: x = 100 gives kStateRight and x = 200 gives kStateLeft.
TEST(GuestRules, BuyingNeedsTheDrawAndMoreThanFiveSeconds)
{
    struct Case {
        int draw;
        float remaining, x;
        int state;
    } cases[] = {
        {30, 100, 100, GuestSprite::kStateRight},  {30, 100, 200, GuestSprite::kStateLeft},
        {30, 5.5f, 100, GuestSprite::kStateRight}, {30, 5, 100, GuestSprite::kStateDown},
        {30, 1, 200, GuestSprite::kStateDown},     {29, 100, 100, GuestSprite::kStateDown},
        {1, 100, 100, GuestSprite::kStateDown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreMainLayer::stateAfterStanding(c.draw, c.remaining, c.x, 160), c.state)
            << c.draw << " " << c.remaining << " " << c.x;
}

TEST(StarShowRules, OrdersAndTimings)
{
    // Row n - 1 holds the turns for n stars, indexed by star. With five stars, {3, 1, 0, 2, 4}
    // means that star 2 in the middle goes first, then 1, 3, 0 and 4.
    const std::vector<std::vector<int>> orders = {{0}, {0, 1}, {1, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2, 4}};
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i < n; ++i) EXPECT_EQ(StarShow::order(i, n), orders[n - 1][i]) << n << " " << i;

    // Plenty of time: every star ends at n + 1.5 s.
    StarShow t = StarShow::timing(2, 5, 600);
    // The first argument of timing is the star's turn, not its index: turn 2 waits 2 s. The parts
    // add up to the end: 2 + 0.5 + 3 + 1 = 6.5 s, which is 5 + 1.5.
    EXPECT_FLOAT_EQ(t.delay, 2);
    EXPECT_FLOAT_EQ(t.show, 0.5f);
    EXPECT_FLOAT_EQ(t.hold, 3);
    EXPECT_FLOAT_EQ(t.fly, 1);
    EXPECT_FLOAT_EQ(t.end(), 6.5f);
    // Six seconds left: the show is squeezed into three.
    for (int b = 0; b < 5; ++b) EXPECT_FLOAT_EQ(StarShow::timing(b, 5, 6).end(), 3.0f) << b;
    // Each part shrinks by the same factor. The full show takes 6.5 s and may use half of the 6 s
    // left, so the factor is 6 / 6.5 * 0.5, about 0.46, and the 0.5 s appearance becomes about
    // 0.23 s.
    EXPECT_FLOAT_EQ(StarShow::timing(0, 5, 6).show, 0.5f * (6 / 6.5f) * 0.5f);
}

TEST_F(ShopFloorTest, StarsAppearMiddleFirstAndFlyIntoTheTimer)
{
    storeSale(600);
    openShop();
    screen()->showStarAnimation(3);
    sounds();
    // Holds the first frame in which each star has any opacity; -1 means not seen yet. A star's
    // node may exist while still fully transparent, so its presence alone does not count.
    std::vector<int> firstShown(3, -1);
    for (int f = 0; f < 24 * 6; ++f) {
        driver_->runFrames(1);
        for (int i = 0; i < 3; ++i) {
            engine::Node* star = screen()->getChildByTag(StoreMainLayerTags::kTagStar + i);
            if (star && star->opacity() > 0 && firstShown[i] < 0) firstShown[i] = f;
        }
    }
    EXPECT_LT(firstShown[1], firstShown[0]) << "the middle star first";
    EXPECT_LT(firstShown[0], firstShown[2]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen()->getChildByTag(StoreMainLayerTags::kTagStar + i), nullptr) << "gone";
    const auto played = sounds();
    EXPECT_EQ(count(played, "effect SE_Button_5.mp3"), 3);
    EXPECT_EQ(count(played, "effect SE_Star.mp3"), 3);
}

TEST_F(ShopFloorTest, StaffLeavingMidSaleIsSettledWithoutATimerJump)
{
    storeSale(3600);
    // Level 1 staff (30 minutes at 1.5x) hired 29 minutes 50 s ago: 10 s of work left.
    PrivateUserDefault::setManageEmployeeSetLevel(1);
    // Level 1 staff work 1800 s, so a start 1790 s back leaves the 10 s shown on the staff timer.
    // The staff values go into the store before openShop, as the sale does.
    PrivateUserDefault::setManageEmployeeSetTime(static_cast<int>(driver_->now()) - 1790);
    PrivateUserDefault::setFunctionStoreEmployee(1);
    openShop();
    EXPECT_TRUE(shown(std::string(kMain) + "/35")) << "staff timer";
    EXPECT_EQ(find(std::string(kMain) + "/35")->describe(), "00:00:10");
    EXPECT_FALSE(shown(std::string(kMain) + "/36"));
    const float before = SaleClock::getTimerSale(driver_->now());

    driver_->runFrames(24 * 12);
    EXPECT_EQ(PrivateUserDefault::getManageEmployeeSetTime(), 0) << "settled";
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSpeedUpTime(), 5) << "10 s at 1.5x saved 5 s";
    EXPECT_FALSE(shown(std::string(kMain) + "/35"));
    EXPECT_TRUE(shown(std::string(kMain) + "/36")) << "went home";
    EXPECT_TRUE(screen()->isStaffWentHome());
    // Over 12 s of frames the sale timer falls by exactly 12. If the 5 s saved came off at the
    // moment of settling, it would fall by 17.
    EXPECT_FLOAT_EQ(SaleClock::getTimerSale(driver_->now()), before - 12) << "the sale timer kept its pace";
}

}  // namespace

namespace {

// Each case runs the locked tap and then the unlocked one. Unlocking the investment button in the
// first case leaves the staff button locked, so the second case still starts from a disabled
// button.
TEST_F(ShopFloorTest, ALockedButtonSaysWhatOpensItAndOpensNothing)
{
    struct Case {
        int button;
        void (*unlock)();
        const char* says;
    } cases[] = {
        {StoreMainLayerTags::kTagInvestButton, [] { PrivateUserDefault::setFunctionStoreInvest(1); },
         "レシピを7個集めると"},
        {StoreMainLayerTags::kTagStaffButton, [] { PrivateUserDefault::setFunctionStoreEmployee(1); }, "Lv.3にすると"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        openShop();
        auto* button = static_cast<engine::MenuItem*>(
            screen()->getChildByTag(StoreMainLayerTags::kTagMenu)->getChildByTag(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isEnabled());
        // The button is disabled, so the touch is sent to its place on the screen instead of to
        // the button by path.
        driver_->touch(button->worldBoundingBox().center());
        driver_->runFrames(1);
        auto* balloon = dynamic_cast<AlertLayer*>(main()->getChildByTag(OverlayTags::kHint));
        ASSERT_NE(balloon, nullptr) << "the tap shows a balloon";
        auto* text = dynamic_cast<engine::Label*>(balloon->getChildByTag(AlertLayer::kTagText));
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->getString().find(c.says), std::string::npos) << text->getString();
        EXPECT_NE(screen(), nullptr) << "the shop floor stays";

        // A tap anywhere closes it and gives the screen back.
        driver_->touch({160, 240});
        driver_->runFrames(1);
        EXPECT_EQ(main()->getChildByTag(OverlayTags::kHint), nullptr);
        EXPECT_EQ(main()->getChildByTag(OverlayTags::kBlocker), nullptr);
        EXPECT_NE(screen(), nullptr);

        // Unlocked, the same tap opens the button's screen.
        c.unlock();
        // The floor is opened again after the unlock so that its buttons are built from the new
        // saved value.
        openShop();
        tap(std::string(kMain) + "/" + std::to_string(StoreMainLayerTags::kTagMenu) + "/" + std::to_string(c.button));
        EXPECT_EQ(main()->getChildByTag(OverlayTags::kHint), nullptr);
        EXPECT_EQ(screen(), nullptr) << "another screen replaced the floor";
    }
}

}  // namespace
