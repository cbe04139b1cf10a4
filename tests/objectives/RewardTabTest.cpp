/*
 * Drives the offer-wall tab of the running game by touch and checks what reaches the platform, the
 * sound record and the scene tree. Strokes go through the touch dispatcher at points worked out
 * from a button's current box, so the tests follow the layout instead of fixed coordinates. The
 * first offer opens its wall straight from the menu, while the second swaps the scrolled page for
 * one with a button of its own. Reading the call or sound record also empties it, so a check sees
 * only what came in since the previous read, and the order of reads matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "bridge/NativeInterface.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "rewards/MigrantLayer.h"
#include "rewards/MigrantLayerTags.h"
#include "rewards/OfferWallNotice.h"
#include "save/TutorialStore.h"
#include "tests/support/GameSession.h"
#include "tutorial/TutorialDue.h"

namespace {

namespace P = PrivateUserDefault;
using engine::Point;
using engine::Rect;

constexpr const char* kRewardTab = "1/20/12";
constexpr const char* kShopTab = "1/20/9";
constexpr const char* kFirstWall = "showTapJoyWall()";
constexpr const char* kSecondWall = "showAppDriverWall()";
constexpr int kFramesPerSecond = 24;

// The real game on a fresh store, past the loading and the tutorial, with the reward tab open.
class RewardTabTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        startGame();
        skipOpening();
        tap(kRewardTab);
        ASSERT_NE(tab(), nullptr);
        // Drops what the start and the tab change recorded, so that the tests see only their own
        // calls and sounds.
        calls();
        sounds();
    }

    // Null while another tab is open, which the test for leaving the tab relies on. The helpers
    // below go through it unchecked and so need the reward tab open.
    MigrantLayer* tab() const { return dynamic_cast<MigrantLayer*>(find("1/6")); }
    engine::ScrollView* scroll() const { return tab()->getScrollView(); }
    // Looked up on each call because opening the second offer puts another page into the scroll
    // view; a kept pointer would miss the change.
    engine::Node* page() const { return scroll()->container(); }
    engine::Node* button(int tag) const { return page()->getChildByTag(tag); }
    Rect box(int tag) const { return button(tag)->worldBoundingBox(); }
    // The point at `share` of a button's height above its bottom, on its vertical middle line.
    Point on(int tag, float share) const
    {
        Rect b = box(tag);
        return {b.midX(), b.minY() + share * b.size.height};
    }
    float viewBottom() const { return scroll()->worldBoundingBox().minY(); }

    // Touch down at the first point, move through the middle ones, lift at the last.
    void stroke(const std::vector<Point>& path)
    {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(path.front());
        // The path needs two points or more. With exactly two there is no move event, and the lift
        // alone carries the finger to its last place.
        for (size_t i = 1; i + 1 < path.size(); ++i) touches.touchMove(path[i]);
        touches.touchUp(path.back());
        // One frame lets whatever the touch set off run before the caller checks. It also counts
        // as elapsed time in the tests that measure seconds.
        driver_->runFrames(1);
    }
    void press(Point p) { stroke({p, p}); }
    // Empties the whole call record, so asking twice about one tap gives 1 and then 0, and calls
    // for the other wall are dropped too.
    int opened(const char* wall) { return count(calls(), wall); }

    void openSecondWallPage()
    {
        press(on(MigrantLayerTags::kTagAppDriverMenuButton, 0.5f));
        ASSERT_EQ(page()->tag(), MigrantLayerTags::kTagAppDriverPage);
    }
};

TEST_F(RewardTabTest, PaperHangsBetweenTheRollersWithBothOffersInView)
{
    MigrantLayer* layer = tab();
    Rect top = layer->getChildByTag(MigrantLayerTags::kTagTopRoller)->boundingBox();
    Rect bottom = layer->getChildByTag(MigrantLayerTags::kTagBottomRoller)->boundingBox();
    Rect paper = layer->getChildByTag(MigrantLayerTags::kTagPaper)->boundingBox();
    // The paper reaches the middle of each roller while the view ends at the rollers' inner edges,
    // so the view is shorter than the paper by half of each roller's height.
    EXPECT_FLOAT_EQ(paper.minY(), bottom.midY());
    EXPECT_FLOAT_EQ(paper.maxY(), top.midY());
    EXPECT_FLOAT_EQ(scroll()->viewSize().height, top.minY() - bottom.maxY());
    ASSERT_EQ(page()->tag(), MigrantLayerTags::kTagRewardMenu);
    Rect view = scroll()->worldBoundingBox();
    for (int tag : {MigrantLayerTags::kTagTapJoyButton, MigrantLayerTags::kTagAppDriverMenuButton}) {
        ASSERT_NE(button(tag), nullptr) << tag;
        // Two opposite corners inside the view are enough, since both boxes are upright
        // rectangles.
        EXPECT_TRUE(view.contains({box(tag).minX(), box(tag).minY()}) &&
                    view.contains({box(tag).maxX(), box(tag).maxY()}))
            << "button " << tag << " is not wholly in view";
    }
    // The first offer above the second.
    EXPECT_GT(box(MigrantLayerTags::kTagTapJoyButton).minY(), box(MigrantLayerTags::kTagAppDriverMenuButton).maxY());
}

TEST_F(RewardTabTest, DragOfMoreThanTenPointsOpensNothingAndTheNextTouchTapsAgain)
{
    struct Case {
        const char* what;
        // Finger positions relative to the button's middle, from touch down to lift, in the order
        // stroke() takes them.
        std::vector<Point> offsets;
        bool taps;
    };
    // The way travelled is what counts, not the distance from the start. Steps of 4, 4 and 3 make
    // eleven though none is long, and six out and six back make twelve though the finger ends
    // where it began. The last case has no move event, so the lift must be measured as well.
    const Case cases[] = {
        {"still", {{0, 0}, {0, 0}}, true},
        {"ten points in all", {{0, 0}, {0, 6}, {0, 10}}, true},
        {"eleven points in small steps", {{0, 0}, {0, 4}, {0, 8}, {0, 11}, {0, 11}}, false},
        {"there and back", {{0, 0}, {6, 0}, {0, 0}, {0, 0}}, false},
        {"lifted eleven points away", {{0, 0}, {11, 0}}, false},
    };
    Point centre = on(MigrantLayerTags::kTagTapJoyButton, 0.5f);
    for (const Case& c : cases) {
        std::vector<Point> path;
        for (Point o : c.offsets) path.push_back({centre.x + o.x, centre.y + o.y});
        stroke(path);
        EXPECT_EQ(opened(kFirstWall), c.taps ? 1 : 0) << c.what;
        // A drag must not leave the button deaf. The record was emptied by the check above, so the
        // one call expected next can come only from this press.
        press(centre);
        EXPECT_EQ(opened(kFirstWall), 1) << "the touch after: " << c.what;
    }
}

TEST_F(RewardTabTest, OfferShowsItsPressedLookWhileTheFingerMayStillTap)
{
    auto* offer = dynamic_cast<engine::MenuItem*>(button(MigrantLayerTags::kTagTapJoyButton));
    ASSERT_NE(offer, nullptr);
    // The dispatcher is used directly because stroke() runs from touch down to lift in one go, and
    // the pressed look has to be read in between.
    auto& touches = engine::Director::instance().touchDispatcher();
    Point centre = on(MigrantLayerTags::kTagTapJoyButton, 0.5f);
    touches.touchDown(centre);
    EXPECT_TRUE(offer->isSelected());
    // Twelve points is past the limit of ten, so the look must go at once, with the finger still
    // down.
    touches.touchMove({centre.x, centre.y + 12});
    EXPECT_FALSE(offer->isSelected()) << "a drag is no tap any more";
    touches.touchUp({centre.x, centre.y + 12});
    touches.touchDown(centre);
    touches.touchUp(centre);
    EXPECT_FALSE(offer->isSelected());
    // Covers both touches since the set-up: none from the drag, one from the tap after it.
    EXPECT_EQ(opened(kFirstWall), 1);
}

TEST_F(RewardTabTest, OnlyTheMiddleBandOfAnOfferButtonTakesTaps)
{
    struct Case {
        // Height of the press as a share of the button's. The samples sit close on both sides of
        // each limit: 0.17 and 0.20 around the lower one at 0.18, 0.86 and 0.90 around the upper
        // one at 0.88.
        float share;
        bool taps;
    };
    // The lowest 18 % and the top 12 % of the picture do not count.
    const Case cases[] = {{0.03f, false}, {0.17f, false}, {0.20f, true}, {0.5f, true},
                          {0.86f, true},  {0.90f, false}, {0.97f, false}};
    for (const Case& c : cases) {
        press(on(MigrantLayerTags::kTagTapJoyButton, c.share));
        EXPECT_EQ(opened(kFirstWall), c.taps ? 1 : 0) << "at " << c.share << " of the height";
    }
    // A tenth of the height lies in the dead lower band, so the menu must still be the page
    // afterwards.
    press(on(MigrantLayerTags::kTagAppDriverMenuButton, 0.1f));
    EXPECT_EQ(page()->tag(), MigrantLayerTags::kTagRewardMenu);
    press(on(MigrantLayerTags::kTagAppDriverMenuButton, 0.5f));
    EXPECT_EQ(page()->tag(), MigrantLayerTags::kTagAppDriverPage);
    EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3"));
}

TEST_F(RewardTabTest, TheSecondWallsPageShowsItsButtonWhollyInView)
{
    openSecondWallPage();
    const Rect view = scroll()->worldBoundingBox();
    const Rect b = box(MigrantLayerTags::kTagAppDriverButton);
    EXPECT_TRUE(view.contains({b.minX(), b.minY()}) && view.contains({b.maxX(), b.maxY()}))
        << "the button is cut by the rollers";
    // And on its page, clear of the page's edge.
    const Rect pageBox = page()->worldBoundingBox();
    EXPECT_GE(b.minY(), pageBox.minY() + 4);
    press(on(MigrantLayerTags::kTagAppDriverButton, 0.5f));
    EXPECT_EQ(opened(kSecondWall), 1);
}

TEST_F(RewardTabTest, SecondWallButtonTakesTapsOnlyOnItsPartInView)
{
    openSecondWallPage();
    // On a view shorter than the page, showing the page's top, the button waits below the view.
    scroll()->setViewSize({scroll()->viewSize().width, page()->contentSize().height * 0.8f});
    // Lines the page's top up with the view's top. With a page 400 high and a view of 320 the
    // offset is -80, which leaves the lowest 80 points below the view.
    scroll()->setContentOffset({0, scroll()->viewSize().height - page()->contentSize().height});
    driver_->runFrames(1);
    Point hidden = on(MigrantLayerTags::kTagAppDriverButton, 0.5f);
    // Heights grow upwards, so a smaller y is below the view. Without this the press that follows
    // would not test the clipping.
    ASSERT_LT(hidden.y, viewBottom());
    press(hidden);
    EXPECT_EQ(opened(kSecondWall), 0);

    // Dragged up until the button's middle meets the view's bottom edge, its upper part comes
    // into view.
    Point grip{scroll()->worldBoundingBox().midX(), scroll()->worldBoundingBox().midY()};
    // The page follows the finger, so the stroke is as long as the gap: a middle 30 points under
    // the edge needs a drag of 30 upwards.
    driver_->drag(grip, {grip.x, grip.y + viewBottom() - hidden.y}, 6);
    driver_->runFrames(1);
    // Both heights fall within the 18 to 88 % band that takes taps on the menu's offers; what sets
    // them apart here is the side of the view's edge they lie on.
    Point below = on(MigrantLayerTags::kTagAppDriverButton, 0.22f);
    Point visible = on(MigrantLayerTags::kTagAppDriverButton, 0.8f);
    ASSERT_LT(below.y, viewBottom());
    ASSERT_GT(visible.y, viewBottom());
    press(below);
    EXPECT_EQ(opened(kSecondWall), 0);
    press(visible);
    EXPECT_EQ(opened(kSecondWall), 1);
}

TEST_F(RewardTabTest, SecondWallOpensOnceForTwoTapsWithinTenSecondsAndAgainAfter)
{
    openSecondWallPage();
    scroll()->setContentOffset({0, 0});
    Point centre = on(MigrantLayerTags::kTagAppDriverButton, 0.5f);
    ASSERT_GT(centre.y, viewBottom());
    press(centre);
    EXPECT_EQ(opened(kSecondWall), 1);
    // Nine seconds are 216 frames, and the first press ran one more, so the second tap comes 217
    // frames after the first, short of the 240 that make ten seconds.
    driver_->runFrames(9 * kFramesPerSecond);
    sounds();
    press(centre);
    EXPECT_EQ(opened(kSecondWall), 0);
    EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3")) << "a tap in between still clicks";
    // The third tap comes 217 + 1 + 24 = 242 frames after the first, just past ten seconds. It
    // opens the wall, so the tap in between has not started the wait anew.
    driver_->runFrames(kFramesPerSecond);
    press(centre);
    EXPECT_EQ(opened(kSecondWall), 1);
}

TEST_F(RewardTabTest, FirstWallSilencesTheMusicUntilTheNoticeInItsPlaceCloses)
{
    // The coins stage waits for a purchase's yes; the notice must not take that step.
    P::setTutorialProgress(2, 0, 1);
    P::setTutorialStage(2);
    P::setTutorialProgress(2, 5, 1);
    // The tutorial step must really be waiting for a yes here, or the last check of this test
    // would prove nothing.
    ASSERT_TRUE(TutorialDue::isPurchaseYesDue());
    press(on(MigrantLayerTags::kTagTapJoyButton, 0.5f));
    EXPECT_EQ(opened(kFirstWall), 1);
    EXPECT_TRUE(has(sounds(), "volume 0"));
    // What the desktop activity answers when asked for an offer wall; twice, as after two
    // taps before the next frame.
    NativeInterface::offerWallUnavailable();
    NativeInterface::offerWallUnavailable();
    driver_->runFrames(1);
    // Showing the notice does not bring the sound back; only closing it further down does.
    EXPECT_EQ(count(sounds(), "volume 1"), 0);
    auto* notice = dynamic_cast<OfferWallNotice*>(main()->getChildByTag(HelloWorld::kTagAlert));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagAlert, 2), nullptr) << "one notice";
    auto* message = dynamic_cast<engine::Label*>(notice->getChildByTag(OfferWallNotice::kTagMessage));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), OfferWallNotice::kMessage);
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagBalloon), nullptr);
    // The notice covers the tab: a tap on the offer does nothing now.
    press(on(MigrantLayerTags::kTagTapJoyButton, 0.5f));
    EXPECT_EQ(opened(kFirstWall), 0);
    EXPECT_FALSE(has(sounds(), "volume 1"));

    tap("303/7/5");
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagAlert), nullptr);
    EXPECT_TRUE(has(sounds(), "volume 1"));
    // The notice's own button closed it without being taken for the purchase's yes.
    EXPECT_EQ(P::getTutorialProgress(2, 6), 0);
}

TEST_F(RewardTabTest, LeavingTheTabBringsTheMusicBack)
{
    press(on(MigrantLayerTags::kTagTapJoyButton, 0.5f));
    press(on(MigrantLayerTags::kTagTapJoyButton, 0.5f));
    // Each tap mutes again, but leaving the tab restores the volume once, so mutes are not paired
    // with restores one for one.
    EXPECT_EQ(count(sounds(), "volume 0"), 2);
    tap(kShopTab);
    EXPECT_EQ(tab(), nullptr);
    EXPECT_EQ(count(sounds(), "volume 1"), 1);
    tap(kRewardTab);
    tap(kShopTab);
    // The second visit opened no wall, so leaving it must not touch the volume.
    EXPECT_FALSE(has(sounds(), "volume 1")) << "nothing to give back";
}

}  // namespace
