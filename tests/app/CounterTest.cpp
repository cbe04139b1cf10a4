/*
 * Checks the money and coin counters of the running game by reading their labels through node
 * paths such as "1/15". Amounts arrive in two ways: written to the store before a restart, or set
 * on the live HelloWorld layer.
 */
#include <climits>
#include <utility>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "engine/scene/Label.h"
#include "save/SaleStore.h"
#include "tests/support/ShellFixture.h"

namespace {

using CounterTest = ShellFixture;

// The shell reads the store when it is built and fills both counters as it enters.
TEST_F(CounterTest, CountersShowTheStoredAmountsOnEntry)
{
    startGame();
    struct Case {
        int money, coins;
        const char* moneyText;
        const char* coinText;
    };
    // The rows cover both sides of the first thousands comma, 999 and 1,000, as well as zero and a
    // minus sign in front of a grouped number.
    const Case cases[] = {
        {1234567, 20, "1,234,567両", "20枚"},
        {-1234, 0, "-1,234両", "0枚"},
        {999, 1000, "999両", "1,000枚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moneyText);
        PrivateUserDefault::setGaugeMoney(c.money);
        PrivateUserDefault::setGaugeCoin(c.coins);
        restartGame();
        EXPECT_EQ(text("1/15"), c.moneyText);
        EXPECT_EQ(text("1/16/0/17"), c.coinText);
        // The layer must hold the plain numbers too, not just show the right text.
        EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getMoney(), c.money);
        EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getOnigiriCoin(), c.coins);
    }
}

TEST_F(CounterTest, TheLargestAmountsFitTheirCountersBesideTheIcons)
{
    startGame();
    // INT_MIN gives the longest text, with its sign and three commas. 1234 must come last, because
    // the checks after the loop look at what it leaves behind.
    for (int amount : {INT_MAX, INT_MIN, 1234}) {
        SCOPED_TRACE(amount);
        HelloWorld::sharedHelloWorldLayer()->updateMoney(amount);
        HelloWorld::sharedHelloWorldLayer()->updateOnigiriCoin(amount);
        // Each label lies inside its picture, right of the round icon at the picture's left end.
        for (auto [label, picture] : {std::pair{"1/15", "1/14"}, std::pair{"1/16/0/17", "1/16/0"}}) {
            engine::Rect text = find(label)->worldBoundingBox();
            engine::Rect box = find(picture)->worldBoundingBox();
            // The icon is round and as high as the picture, so the height serves as its width: a
            // picture 24 high starting at x = 10 allows text from x = 34.
            EXPECT_GE(text.minX(), box.minX() + box.size.height) << label << " runs over the icon";
            EXPECT_LE(text.maxX(), box.maxX()) << label;
            EXPECT_GE(text.minY(), box.minY()) << label;
            EXPECT_LE(text.maxY(), box.maxY()) << label;
        }
    }
    EXPECT_EQ(text("1/15"), "1,234両");
    // The long amounts came first, so this also shows that a size reduced for them does not stick.
    EXPECT_EQ(static_cast<engine::Label*>(find("1/15"))->drawnFontSize(), 16) << "short amounts keep their size";
}

TEST_F(CounterTest, TheMoneyLabelFollowsLaterChanges)
{
    startGame();
    HelloWorld::sharedHelloWorldLayer()->updateMoney(1000);
    // Works on the amount just set, 1000 - 500 = 500, and the comma has to go with the fourth
    // digit.
    HelloWorld::sharedHelloWorldLayer()->addMoney(-500);
    EXPECT_EQ(text("1/15"), "500両");
}

}  // namespace
