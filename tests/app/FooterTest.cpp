// The band under the tab bar. Without a banner it is the game's footer and tells what comes
// next, soonest first, as the store says it (the sale's sold-out time, the research's end, the
// staff's and the assistant's end of work); with a banner it stays the banner's black band.
// Played on the real game headless, on the UTC clock (kStart is 15:05 UTC).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/ComingEvents.h"
#include "app/FooterBand.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Language.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "tests/support/GameSession.h"
#include "tests/support/OfferWallActivity.h"

namespace {

const char* const kFooter = "1/26";
const char* const kLabTab = "1/20/10";
constexpr int64_t kHour = 3600;

class FooterTest : public GameSession {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        GameSession::SetUp();
    }
    void TearDown() override
    {
        Language::choose(Language::Code::Japanese);
        GameSession::TearDown();
        NativeInterface::installActivity(nullptr);
        unsetenv("TZ");
        tzset();
    }
    // Into the game, still within the minute of kStart, which the times below count from.
    void playIn()
    {
        startGame();
        skipOpening();
        ASSERT_LT(driver_->now(), kStart + 30);
    }
    FooterBand* footer() const { return dynamic_cast<FooterBand*>(find(kFooter)); }
    std::vector<std::string> says()
    {
        driver_->runFrames(1);
        FooterBand* band = footer();
        return band ? band->texts() : std::vector<std::string>{"<no footer>"};
    }
    // Times from kStart, 15:05:00.
    static void putSaleOnCounter(int64_t seconds)
    {
        PrivateUserDefault::setStoreOnigiriSetTime(kStart);
        PrivateUserDefault::setStoreOnigiriCompTime(kStart + seconds);
        PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
        PrivateUserDefault::setStoreOnigiriCount(5);
        PrivateUserDefault::setStoreOnigiriPrice(100);
    }
    static void putResearchInLab(int64_t seconds)
    {
        PrivateUserDefault::setStudyRecipeNo(2);
        PrivateUserDefault::setStudyRecipeSuccess(1);
        PrivateUserDefault::setStudyRecipeSetTime(kStart);
        PrivateUserDefault::setStudyRecipeCompTime(kStart + seconds);
        PrivateUserDefault::setStudyRecipeSpeedUpTime(0);
    }
    // Level 1 of the staff table: 30 minutes at speed 1.5.
    static void hireStaff()
    {
        PrivateUserDefault::setManageEmployeeSetLevel(1);
        PrivateUserDefault::setManageEmployeeSetTime(kStart);
    }
};

TEST_F(FooterTest, SaysWhatComesNextSoonestFirstAndFollowsTheStore)
{
    playIn();
    EXPECT_EQ(says(), std::vector<std::string>{"お店も研究所もひと休み中"});

    // 15:05 + 1 h 1 min 30 s: the minute is rounded up, so the player is never told too early.
    putSaleOnCounter(kHour + 90);
    EXPECT_EQ(says(), std::vector<std::string>{"完売 16:07"});

    // The staff's 30 minutes at 1.5 take 15 minutes off the sale (16:06:30 - 15 min); they leave first.
    hireStaff();
    EXPECT_EQ(says(), (std::vector<std::string>{"店員帰宅 15:35", "完売 15:52"}));

    // A research ending after midnight names its day; a third event opens a second row.
    putResearchInLab(10 * kHour);
    EXPECT_EQ(says(), (std::vector<std::string>{"店員帰宅 15:35", "完売 15:52", "研究完了 明日 1:05"}));

    // The staff's time over, they drop out; the sold-out sale waits for the player, first.
    driver_->sleep(kHour);
    EXPECT_EQ(says(), (std::vector<std::string>{"完売！回収してね", "研究完了 明日 1:05"}));

    // Collected and received elsewhere (the store cleared): nothing is under way again.
    PrivateUserDefault::setStoreOnigiriSetTime(0);
    PrivateUserDefault::setStudyRecipeSetTime(0);
    EXPECT_EQ(says(), std::vector<std::string>{"お店も研究所もひと休み中"});
}

TEST_F(FooterTest, ItsLabelsStandOnTheBoardInReadingOrder)
{
    playIn();
    putSaleOnCounter(kHour);
    hireStaff();
    putResearchInLab(2 * kHour);
    driver_->runFrames(1);
    FooterBand* band = footer();
    ASSERT_NE(band, nullptr);
    const engine::Rect strip = band->worldBoundingBox();
    EXPECT_FLOAT_EQ(strip.minY(), 0);
    EXPECT_FLOAT_EQ(strip.size.height, 50);
    std::vector<engine::Rect> boxes;
    for (int i = 0; i < 3; ++i) {
        engine::Node* label = band->getChildByTag(FooterBand::kTagFirstText + i);
        ASSERT_NE(label, nullptr);
        boxes.push_back(label->worldBoundingBox());
        const engine::Rect& box = boxes.back();
        EXPECT_TRUE(strip.contains({box.minX(), box.minY()}) && strip.contains({box.maxX(), box.maxY()})) << i;
    }
    EXPECT_LT(boxes[0].maxX(), boxes[1].minX()) << "two a row, side by side";
    EXPECT_GT(boxes[0].minY(), boxes[2].maxY()) << "the third below";
}

TEST_F(FooterTest, AStillScreenStaysStillWhileTheFooterWaits)
{
    playIn();
    putSaleOnCounter(kHour);
    tap(kLabTab);
    driver_->runFrames(48);
    ASSERT_EQ(says(), std::vector<std::string>{"完売 16:05"});
    int changed = 0;
    for (int i = 0; i < 72; ++i) {
        const uint64_t before = engine::Node::pictureChanges();
        driver_->runFrames(1);
        if (engine::Node::pictureChanges() != before) ++changed;
    }
    EXPECT_EQ(changed, 0) << "the lab is still and the sold-out time stands";
    // A change of what is coming is drawn at once.
    const uint64_t before = engine::Node::pictureChanges();
    putResearchInLab(kHour / 2);
    driver_->runFrames(1);
    EXPECT_NE(engine::Node::pictureChanges(), before);
}

TEST_F(FooterTest, SaysItInEnglishAndNamesAFarDay)
{
    playIn();
    Language::choose(Language::Code::English);
    putSaleOnCounter(kHour);
    putResearchInLab(60 * kHour);
    EXPECT_EQ(says(), (std::vector<std::string>{"Sold out 16:05", "Research done 12/26 3:05"}));
    // The rule alone, for each event's words.
    EXPECT_EQ(ComingEvents::describe({ComingEvent::Kind::kAssistantLeaves, kStart + 60}, kStart),
              "Assistant leaves 15:06");
    EXPECT_EQ(ComingEvents::describe({ComingEvent::Kind::kResearchEnds, std::nullopt}, driver_->now()),
              "Research done!");
}

class BannerActivity : public OfferWallActivity {
public:
    bool showsBanner() const override { return true; }
};

TEST_F(FooterTest, AHostWithBannersKeepsTheBandBlackForThem)
{
    NativeInterface::installActivity(std::make_shared<BannerActivity>());
    playIn();
    engine::Node* band = find(kFooter);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(footer(), nullptr);
    auto* black = dynamic_cast<engine::ColorLayer*>(band);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->color(), engine::kBlack);
    EXPECT_EQ(black->opacity(), 255);
}

}  // namespace
