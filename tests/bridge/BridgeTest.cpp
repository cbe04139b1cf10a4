/*
 * Drives the game's calls out through NativeInterface to a DesktopActivity and checks the files it
 * leaves and the callbacks that come back. A call is logged as text and handed to the installed
 * activity, which writes into its own folder. Results and notices travel the other way: they wait
 * in a queue until Director draws a frame, so the tests check that nothing has arrived, draw one
 * frame and then look again. Director and NativeInterface hold state for the whole process, so it
 * is reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "bridge/NativeInterface.h"
#include "catalogue/OnigiriSprite.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/DesktopActivity.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a new activity on an empty folder of its own.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::reset();
        NativeInterface::reset();
        // Process id and test name together keep tests that run at the same time out of each
        // other's files. The folder is still cleared first, since an id can come round again.
        dir_ = fs::temp_directory_path() / ("yugemi-bridge-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        activity_ = std::make_shared<DesktopActivity>(dir_);
        NativeInterface::installActivity(activity_);
    }
    void TearDown() override
    {
        // The activity is taken out before the folder goes, so no later call can reach it and
        // write there.
        NativeInterface::installActivity(nullptr);
        NativeInterface::reset();
        engine::Director::reset();
        fs::remove_all(dir_);
    }
    // A file that does not exist reads as an empty string, so a comparison with its text fails
    // instead of throwing.
    static std::string slurp(const fs::path& p)
    {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
    std::shared_ptr<DesktopActivity> activity_;
};

// Pins the text form: quotes inside a string are escaped, a third becomes 0.3333 while 0.5 gets no
// padding zeros, and an empty string still shows its quotes. Taking the calls also empties the
// log, hence the second take.
TEST_F(BridgeTest, CallsAreLoggedInTheScriptFormat)
{
    NativeInterface::showAd(true);
    NativeInterface::reportScoreAndroid(1234);
    NativeInterface::setAmoadButton(0, false, 0.5f, 0.25f, 0.125f, 1.0f / 3);
    NativeInterface::launchTwitter(3, 7, "say \"hi\"", "");
    EXPECT_EQ(NativeInterface::takeCalls(),
              (std::vector<std::string>{"showAd(true)", "reportScoreAndroid(1234)",
                                        "setAmoadButton(0, false, 0.5, 0.25, 0.125, 0.3333)",
                                        "launchTwitter(3, 7, \"say \\\"hi\\\"\", \"\")"}));
    EXPECT_TRUE(NativeInterface::takeCalls().empty());
}

TEST_F(BridgeTest, CallbacksFromAnotherThreadRunOnTheNextFrame)
{
    std::vector<int> points;
    std::vector<bool> tweets;
    // Both addRewardPoint and continueToGame end in this handler, so 50 and 7 arrive in one list,
    // in the order sent.
    NativeInterface::setRewardPointHandler([&](int p) { points.push_back(p); });
    NativeInterface::setTweetHandler([&](bool ok) { tweets.push_back(ok); });
    std::thread device([] {
        NativeInterface::addRewardPoint(50);
        NativeInterface::continueToGame(7);
        NativeInterface::didTwitter(false);
    });
    // Joined before the check, so the deliveries have certainly been made and an empty list can
    // only mean that they wait for the frame.
    device.join();
    EXPECT_TRUE(points.empty()) << "nothing runs beside the game loop";
    engine::Director::instance().drawFrame(1.0f / 24);
    EXPECT_EQ(points, (std::vector<int>{50, 7}));
    EXPECT_EQ(tweets, (std::vector<bool>{false}));
}

TEST_F(BridgeTest, DesktopActivityKeepsEventsScoresAndShares)
{
    NativeInterface::reportFlurryWithEvent("T_GAME_START");
    NativeInterface::reportFlurryWithEvent("with \"quotes\"\n");
    NativeInterface::reportScoreAndroid(900);
    NativeInterface::reportScoreAndroid(1200);
    std::string events = slurp(dir_ / "events.log");
    // The second event has a line break in its text. It must be written as an escape, or the count
    // would be 3 and a reader going line by line would get a broken record.
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 2);
    EXPECT_NE(events.find("\"event\":\"T_GAME_START\""), std::string::npos);
    EXPECT_NE(events.find("\"event\":\"with \\\"quotes\\\"\\n\""), std::string::npos) << events;
    // The later 1200 replaces the 900: the file keeps one line for the board, not a history.
    EXPECT_EQ(slurp(dir_ / "leaderboard.txt"), "board 1 score 1200\n");

    fs::path picture = dir_ / "card.png";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // share copies them.
    std::ofstream(picture) << "png bytes";
    std::vector<bool> outcomes;
    NativeInterface::setTweetHandler([&](bool ok) { outcomes.push_back(ok); });
    NativeInterface::launchTwitter(3, 12, "おいしい", picture.string());
    // A missing picture makes the outcome false, yet the text is still kept: two texts and one
    // picture in the end.
    NativeInterface::launchTwitter(3, 12, "no picture", (dir_ / "missing.png").string());
    engine::Director::instance().drawFrame(1.0f / 24);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    int texts = 0, pictures = 0;
    for (auto& e : fs::directory_iterator(dir_ / "shares")) {
        if (e.path().extension() == ".txt") ++texts;
        if (e.path().extension() == ".png") {
            ++pictures;
            EXPECT_EQ(slurp(e.path()), "png bytes");
        }
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(texts, 2) << "two shares in one second keep both texts";
}

TEST_F(BridgeTest, DesktopActivityNotesEachOfferWallAndSaysItHasNone)
{
    int notices = 0;
    // One handler serves both walls, so two calls give two notices.
    NativeInterface::setOfferWallUnavailableHandler([&] { ++notices; });
    NativeInterface::showTapJoyWall();
    NativeInterface::showAppDriverWall();
    EXPECT_EQ(NativeInterface::takeCalls(), (std::vector<std::string>{"showTapJoyWall()", "showAppDriverWall()"}));
    std::string events = slurp(dir_ / "events.log");
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 2);
    EXPECT_NE(events.find("\"call\":\"showTapJoyWall\",\"shown\":false}"), std::string::npos) << events;
    EXPECT_NE(events.find("\"call\":\"showAppDriverWall\",\"shown\":false}"), std::string::npos) << events;
    EXPECT_EQ(notices, 0) << "told on the game thread's next frame";
    engine::Director::instance().drawFrame(1.0f / 24);
    EXPECT_EQ(notices, 2);
}

TEST_F(BridgeTest, WhatTheDesktopCannotOfferItSaysAtOnce)
{
    std::vector<std::string> notices;
    NativeInterface::setActivityNoticeHandler([&](const std::string& text) { notices.push_back(text); });

    // The ranking: the player's own best total once a score was reported, and before it none.
    NativeInterface::leaderBoard();
    // Reporting a score gives no notice itself. It stands between the two ranking calls so that
    // the first finds no record and the second finds 1234567.
    NativeInterface::reportScoreAndroid(1234567);
    NativeInterface::leaderBoard();
    // The promotion of other apps: there is none.
    NativeInterface::showAppliPromotion();
    // The title's share: its text tells the total, written where the notice says.
    NativeInterface::launchTwitter(1, 1234567, "m", "");
    EXPECT_TRUE(notices.empty()) << "told on the game thread's next frame";
    engine::Director::instance().drawFrame(1.0f / 24);
    // Stops here on a wrong count, because the lines below index the list. The notices come in the
    // order of the calls.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_NE(notices[0].find("まだ売上の記録もない"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("1,234,567両"), std::string::npos) << notices[1];
    EXPECT_NE(notices[2].find("ほかのアプリの紹介"), std::string::npos) << notices[2];
    EXPECT_NE(notices[3].find("shares"), std::string::npos) << notices[3];
    // Only one share was made, so the single text file found is the one to check.
    std::string text;
    for (auto& e : fs::directory_iterator(dir_ / "shares"))
        if (e.path().extension() == ".txt") text = slurp(e.path());
    EXPECT_EQ(text, "ゆげみ屋で、これまでに1,234,567両売り上げたよ！\n") << "a text to post, not the mode letter";
}

TEST_F(BridgeTest, ItemPicturesFollowTheItemNumber)
{
    auto& files = engine::Director::instance().files();
    // Roots and search folders must be set before the sheet is added, as it is named without a
    // path.
    files.setRoots({YUGEMI_RESOURCE_DIR});
    files.setSearchPaths({"iphonehd", "particle"});
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addSheet("main_gameimage_sozai_o.plist"));
    auto sprite = OnigiriSprite::createWithOnigiriID(7);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->describe(), "o_007.png");
    EXPECT_EQ(sprite->onigiriID(), 7);
    // Number 7 is padded to three digits for its frame name; 101 gets no sprite at all, not an
    // empty one.
    EXPECT_EQ(OnigiriSprite::createWithOnigiriID(101), nullptr);
    // The cache is shared by the whole process, so its frames are dropped before another test uses
    // it.
    engine::SpriteFrameCache::shared().clear();
}

}  // namespace
