#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "save/PrivateUserDefault.h"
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
        EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getMoney(), c.money);
        EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getOnigiriCoin(), c.coins);
    }
}

TEST_F(CounterTest, TheMoneyLabelFollowsLaterChanges)
{
    startGame();
    HelloWorld::sharedHelloWorldLayer()->updateMoney(1000);
    HelloWorld::sharedHelloWorldLayer()->addMoney(-500);
    EXPECT_EQ(text("1/15"), "500両");
}

}  // namespace
