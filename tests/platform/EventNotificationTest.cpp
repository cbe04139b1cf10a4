// The end of a sale or of a staff member's working time, played through the real game headless
// with the desktop activity and a recording notification service: one notification while the
// player looks elsewhere, none while they look at the window, none for what ended while the game
// was closed, the events to come handed over in the background, and nothing once turned off.
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Language.h"
#include "catalogue/StoreData.h"
#include "platform/AttentionTracker.h"
#include "platform/DesktopActivity.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/StaffStore.h"
#include "tests/platform/RecordingNotifier.h"
#include "tests/support/GameSession.h"

namespace {

constexpr int kSaleSeconds = 90;
const std::string kSaleText = "ゆげみが売り切れました。お店で売上を回収しましょう。";

class EventNotificationTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        notifier_ = std::make_shared<RecordingNotifier>();
        activity_ = std::make_shared<DesktopActivity>(dir_, notifier_);
        NativeInterface::installActivity(activity_);
        // The same game, behind the desktop's attention tracking, as the window runs it.
        driver_.reset();
        GameApplication::resetGameState();
        engine::DriverOptions options;
        options.savePath = (dir_ / "save.db").string();
        options.resourceDir = YUGEMI_RESOURCE_DIR;
        options.clockStart = kStart;
        auto activity = activity_;
        driver_ = std::make_unique<engine::HeadlessDriver>(
            [activity] { return std::make_unique<AttentionTracker>(std::make_unique<GameApplication>(), activity); },
            options);
        driver_->setRestartHook(&GameApplication::resetGameState);
        std::string error;
        ASSERT_TRUE(driver_->boot(error)) << error;
        driver_->runFrames(1);
        startGame();
        for (int i = 0; i < 300 && !shellStarted(); ++i) driver_->runFrames(1);
        ASSERT_TRUE(shellStarted());
        skipOpening();
        calls();
    }
    void TearDown() override
    {
        NativeInterface::installActivity(nullptr);
        GameSession::TearDown();
    }
    bool shellStarted() const
    {
        HelloWorld* m = main();
        auto* shell = m ? dynamic_cast<GameLayer*>(m->getGameLayer()) : nullptr;
        return shell && shell->isStarted();
    }
    // A sale of `seconds` on the counter from now, as confirming one stores it.
    void putSaleOnCounter(int seconds)
    {
        int now = static_cast<int>(driver_->now());
        PrivateUserDefault::setStoreOnigiriSetTime(now);
        PrivateUserDefault::setStoreOnigiriCompTime(now + seconds);
        PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
        PrivateUserDefault::setStoreOnigiriCount(5);
        PrivateUserDefault::setStoreOnigiriPrice(100);
    }
    void runSeconds(int seconds) { driver_->runFrames(seconds * 24); }
    std::vector<std::string> notifyCalls()
    {
        std::vector<std::string> out;
        for (const auto& c : calls())
            if (c.rfind("notifyEvent", 0) == 0 || c.rfind("scheduleEventNotice", 0) == 0 ||
                c.rfind("cancelEventNotices", 0) == 0)
                out.push_back(c);
        return out;
    }
    engine::Application& app() { return *driver_->application(); }

    std::shared_ptr<RecordingNotifier> notifier_;
    std::shared_ptr<DesktopActivity> activity_;
};

TEST_F(EventNotificationTest, ASaleThatEndsWhileThePlayerLooksElsewhereIsNotifiedOnce)
{
    putSaleOnCounter(kSaleSeconds);
    runSeconds(2);
    app().applicationWillResignActive();
    runSeconds(kSaleSeconds - 3);
    EXPECT_TRUE(notifier_->shown().empty()) << "not over yet";
    runSeconds(2);
    EXPECT_EQ(notifyCalls(), std::vector<std::string>{"notifyEvent(1, \"" + kSaleText + "\")"});
    runSeconds(30);
    auto shown = notifier_->shown();
    ASSERT_EQ(shown.size(), 1u) << "one notification, however long the sale stays sold out";
    EXPECT_EQ(shown[0].notice,
              (Notifier::Notice{"ゆげみ屋", kSaleText, NativeInterface::kEventSaleEnded, "ゆげみ屋を開く"}));
    EXPECT_EQ(shown[0].delaySeconds, 0);
}

TEST_F(EventNotificationTest, TheNoticeSpeaksTheLanguageOfItsMomentNotThatOfTheWatchsStart)
{
    putSaleOnCounter(kSaleSeconds);
    runSeconds(2);
    ASSERT_FALSE(Language::isEnglish());
    // The watch began in Japanese; the player then chose English (as the title's switch does).
    Language::choose(Language::Code::English);
    app().applicationWillResignActive();
    runSeconds(kSaleSeconds);
    const std::string english = "Your ゆげみ has sold out. Collect the takings in the shop.";
    EXPECT_EQ(notifyCalls(), std::vector<std::string>{"notifyEvent(1, \"" + english + "\")"});
    auto shown = notifier_->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].notice, (Notifier::Notice{"Yugemi", english, NativeInterface::kEventSaleEnded, "Open Yugemi"}));
    Language::choose(Language::Code::Japanese);
}

TEST_F(EventNotificationTest, NoneWhileThePlayerLooksAtTheWindow)
{
    putSaleOnCounter(kSaleSeconds);
    app().applicationWillResignActive();
    app().applicationDidBecomeActive();
    runSeconds(kSaleSeconds + 5);
    EXPECT_TRUE(notifyCalls().empty()) << "the player saw it end";
    EXPECT_TRUE(notifier_->shown().empty());
    // The desktop keeps quiet too, should the game ever raise an event while it is looked at.
    NativeInterface::notifyEvent(NativeInterface::kEventSaleEnded, kSaleText);
    EXPECT_TRUE(notifier_->shown().empty());
    app().applicationDidEnterBackground();
    NativeInterface::notifyEvent(NativeInterface::kEventSaleEnded, kSaleText);
    EXPECT_EQ(notifier_->shown().size(), 1u) << "minimised, it shows";
}

TEST_F(EventNotificationTest, NoneForASaleThatEndedWhileTheGameWasClosed)
{
    putSaleOnCounter(kSaleSeconds);
    driver_->sleep(kSaleSeconds + 60);
    app().applicationWillResignActive();
    runSeconds(10);
    EXPECT_TRUE(notifyCalls().empty());
    EXPECT_TRUE(notifier_->shown().empty());
}

TEST_F(EventNotificationTest, MinimisedTheEventsToComeAreHandedOverAndTakenBackOnRestore)
{
    putSaleOnCounter(kSaleSeconds);
    runSeconds(10);
    sounds();
    driver_->enterBackground();
    EXPECT_TRUE(has(sounds(), "music-pause")) << "minimised, the music pauses";
    EXPECT_EQ(notifyCalls(), std::vector<std::string>{"scheduleEventNotice(1, 80, \"" + kSaleText + "\")"});
    ASSERT_EQ(notifier_->shown().size(), 1u);
    EXPECT_EQ(notifier_->shown()[0].delaySeconds, 80);
    // Back before the end: the handed-over notice is taken back and the game watches again...
    driver_->sleep(30);
    driver_->enterForeground();
    EXPECT_TRUE(has(sounds(), "music-resume")) << "and plays on when the window is restored";
    EXPECT_EQ(notifier_->cancels(), 1);
    app().applicationWillResignActive();
    runSeconds(51);
    EXPECT_EQ(notifier_->shown().size(), 2u) << "...and notifies the end itself";

    // Back after the end: what the desktop showed meanwhile is not raised a second time.
    putSaleOnCounter(kSaleSeconds);
    runSeconds(1);
    driver_->enterBackground();
    driver_->sleep(kSaleSeconds + 10);
    driver_->enterForeground();
    notifyCalls();
    runSeconds(10);
    EXPECT_TRUE(notifyCalls().empty());
}

TEST_F(EventNotificationTest, AStaffMembersEndOfWorkIsAnEventToo)
{
    const int level = 1;
    const int minutes = static_cast<int>(StoreData::sharedStoreData()->getAssistantMinitesByAssistantLevel(level));
    ASSERT_GT(minutes, 0);
    // Hired long enough ago that the working time ends in five seconds, with the shop open.
    PrivateUserDefault::setManageEmployeeSetLevel(level);
    PrivateUserDefault::setManageEmployeeSetTime(static_cast<int>(driver_->now()) - minutes * 60 + 5);
    app().applicationWillResignActive();
    runSeconds(3);
    EXPECT_TRUE(notifier_->shown().empty());
    runSeconds(3);
    auto shown = notifier_->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].notice.body, "店員が帰宅しました。また雇うと販売が早く進みます。");
}

TEST_F(EventNotificationTest, TurnedOffNothingIsRaisedOrHandedOver)
{
    PrivateUserDefault::setNotification(false);
    putSaleOnCounter(kSaleSeconds);
    app().applicationWillResignActive();
    runSeconds(5);
    driver_->enterBackground();
    driver_->enterForeground();
    runSeconds(kSaleSeconds);
    EXPECT_EQ(notifyCalls(), std::vector<std::string>{"cancelEventNotices()"});
    EXPECT_TRUE(notifier_->shown().empty());
}

TEST_F(EventNotificationTest, BackInTheGameTheShownNoticesAreTakenBack)
{
    app().applicationWillResignActive();
    EXPECT_EQ(notifier_->withdrawals(), 0);
    app().applicationDidBecomeActive();
    EXPECT_EQ(notifier_->withdrawals(), 1) << "focused again";
    app().applicationDidEnterBackground();
    app().applicationWillEnterForeground();
    EXPECT_EQ(notifier_->withdrawals(), 2) << "restored";
}

TEST_F(EventNotificationTest, TheNoticeOfASaleClickedOpensTheShop)
{
    auto* shell = dynamic_cast<GameLayer*>(main()->getGameLayer());
    auto shopShown = [&] {
        engine::Node* shop = shell->getStoreLayer();
        return shop && shop->isVisible();
    };
    shell->switchTab(GameShell::TabKind::kLab);
    driver_->runFrames(12);
    ASSERT_FALSE(shopShown());
    // Another event's notice changes nothing.
    NativeInterface::noticeOpened(NativeInterface::kEventStaffWentHome);
    driver_->runFrames(12);
    EXPECT_FALSE(shopShown());
    NativeInterface::noticeOpened(NativeInterface::kEventSaleEnded);
    driver_->runFrames(12);
    EXPECT_TRUE(shopShown()) << "the sale's notice opens the shop, where its takings are collected";
}

}  // namespace
