// The window draws a frame only when the scene graph says its picture changed. Played headless
// on the real game: a screen where nothing moves notes no change while it stands idle (nor when
// it is drawn), one with a running sale or an animation does, and a tap on a still screen is a
// change at once.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "save/SaleStore.h"
#include "tests/support/GameSession.h"

namespace {

class StillScreensTest : public GameSession {
protected:
    // Frames among the next `seconds` that noted a change of the picture.
    int changingFrames(int seconds)
    {
        int changed = 0;
        for (int i = 0; i < seconds * 24; ++i) {
            uint64_t before = engine::Node::pictureChanges();
            driver_->runFrames(1);
            if (engine::Node::pictureChanges() != before) ++changed;
        }
        return changed;
    }
    void playIn()
    {
        startGame();
        skipOpening();
    }
    void putSaleOnCounter(int seconds)
    {
        int now = static_cast<int>(driver_->now());
        PrivateUserDefault::setStoreOnigiriSetTime(now);
        PrivateUserDefault::setStoreOnigiriCompTime(now + seconds);
        PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
        PrivateUserDefault::setStoreOnigiriCount(5);
        PrivateUserDefault::setStoreOnigiriPrice(100);
    }
};

TEST_F(StillScreensTest, AScreenWhereNothingMovesNotesNoChangeWhileIdle)
{
    playIn();
    struct Case {
        const char* name;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"lab", {"1/20/10"}},
        {"recipe book", {"1/20/11"}},
        {"rewards", {"1/20/12"}},
        {"shop floor without a sale", {"1/20/9"}},
        {"set builder", {"1/20/9", "\"shop_btn_make_1.png\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& t : c.taps) tap(t);
        driver_->runFrames(48);  // the screen's own entrance is over
        EXPECT_EQ(changingFrames(3), 0);
        // Drawing the picture is no change of it (else a drawn frame would call for the next).
        uint64_t before = engine::Node::pictureChanges();
        std::string error;
        ASSERT_TRUE(driver_->shot((dir_ / "still.png").string(), error)) << error;
        EXPECT_EQ(engine::Node::pictureChanges(), before);
    }
}

TEST_F(StillScreensTest, AnAnimationOrARunningSaleChangesThePicture)
{
    EXPECT_EQ(changingFrames(2), 48) << "the title's logo, steam and blinking line";
    playIn();
    putSaleOnCounter(600);
    tap("1/20/10");
    tap("1/20/9");
    driver_->runFrames(48);
    int changed = changingFrames(3);
    EXPECT_GE(changed, 3) << "the sale's timer counts down every second";
}

TEST_F(StillScreensTest, ATapOnAStillScreenIsAChangeAtOnce)
{
    playIn();
    tap("1/20/10");
    driver_->runFrames(48);
    ASSERT_EQ(changingFrames(1), 0);
    uint64_t before = engine::Node::pictureChanges();
    std::string error;
    ASSERT_TRUE(driver_->tap("1/20/11", error)) << error;
    EXPECT_NE(engine::Node::pictureChanges(), before) << "the touch itself, before any frame, changed the picture";
}

}  // namespace
