#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "engine/scene/Label.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "tests/app/MainSceneFixture.h"

namespace {

namespace P = PrivateUserDefault;

// The main scene after loading, with the shell's two counter labels where the shell keeps
// them (a stand-in holding just the labels when the scene has no shell).
class MoneyAndCoinTest : public MainSceneFixture {
protected:
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        startGame();
        if (!main()->getGameLayer()) {
            engine::Ptr<engine::Node> shell = engine::Node::create();
            shell->addChild(engine::Label::create("", "", 12), GameLayer::kTagMoneyLabel, GameLayer::kTagMoneyLabel);
            engine::Ptr<engine::Node> counter = engine::Node::create();
            engine::Ptr<engine::Node> picture = engine::Node::create();
            picture->addChild(engine::Label::create("", "", 12), GameLayer::kTagCoinLabel, GameLayer::kTagCoinLabel);
            counter->addChild(picture, GameLayer::kTagCoinPicture, GameLayer::kTagCoinPicture);
            shell->addChild(counter, GameLayer::kTagCoinCounter, GameLayer::kTagCoinCounter);
            main()->addChild(shell, HelloWorld::kTagGameLayer, HelloWorld::kTagGameLayer);
        }
        ASSERT_NE(main()->getMoneyLabel(), nullptr);
        ASSERT_NE(main()->getOnigiriCoinLabel(), nullptr);
        calls();
    }
    std::string moneyText() const { return main()->getMoneyLabel()->getString(); }
    std::string coinText() const { return main()->getOnigiriCoinLabel()->getString(); }
};

TEST_F(MoneyAndCoinTest, AddMoneyStoresAtOnceAndOnlyGainsCountTowardsTheTotal)
{
    struct Case {
        int money, total, delta;
        int expectMoney, expectTotal;
        const char* label;
        bool reports;
    };
    const Case cases[] = {
        {1000, 5000, -500, 500, 5000, "500両", false},
        {1000, 5000, 0, 1000, 5000, "1,000両", false},
        {1000, 5000, 300, 1300, 5300, "1,300両", true},
        {100, 0, -1334, -1234, 0, "-1,234両", false},
        // Sums past the int range stop at its end instead of wrapping round.
        {2147483000, 2147483000, 1000, 2147483647, 2147483647, "2,147,483,647両", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " + " + std::to_string(c.delta));
        main()->updateMoney(c.money);
        P::setTotalSales(c.total);
        calls();
        main()->addMoney(c.delta);
        EXPECT_EQ(main()->getMoney(), c.expectMoney);
        EXPECT_EQ(P::getGaugeMoney(), c.expectMoney);
        EXPECT_EQ(P::getTotalSales(), c.expectTotal);
        EXPECT_EQ(moneyText(), c.label);
        std::vector<std::string> reported = calls();
        EXPECT_EQ(has(reported, "reportScoreAndroid(" + std::to_string(c.expectTotal) + ")"), c.reports);
    }
}

TEST_F(MoneyAndCoinTest, UpdateMoneySetsMoneyWithoutTouchingTheTotal)
{
    P::setTotalSales(40);
    main()->updateMoney(1234567);
    EXPECT_EQ(P::getGaugeMoney(), 1234567);
    EXPECT_EQ(P::getTotalSales(), 40);
    EXPECT_EQ(moneyText(), "1,234,567両");
    // Reward points go to the store directly; updateGaugeMoney brings the field and label up.
    P::addRewardMoney(33);
    main()->updateGaugeMoney();
    EXPECT_EQ(main()->getMoney(), 1234600);
    EXPECT_EQ(moneyText(), "1,234,600両");
}

TEST_F(MoneyAndCoinTest, CoinLabelShowsANewCountOneFrameLater)
{
    main()->updateOnigiriCoin(15);
    EXPECT_EQ(coinText(), "15枚");
    main()->addOnigiriCoin(5);
    EXPECT_EQ(P::getGaugeCoin(), 20) << "stored at once";
    EXPECT_EQ(main()->getOnigiriCoin(), 20);
    EXPECT_EQ(coinText(), "15枚") << "the label waits for the next frame";
    EXPECT_TRUE(main()->isScheduled(HelloWorld::kUpdateGaugeCoinKey));
    driver_->runFrames(1);
    EXPECT_EQ(coinText(), "20枚");
    EXPECT_FALSE(main()->isScheduled(HelloWorld::kUpdateGaugeCoinKey)) << "once only";
    main()->addOnigiriCoin(-20);
    driver_->runFrames(1);
    EXPECT_EQ(coinText(), "0枚");
    EXPECT_EQ(P::getGaugeCoin(), 0);
}

TEST_F(MoneyAndCoinTest, StoreWritesReachTheMainScene)
{
    // Every write of the total reports the score, also an unchanged one.
    P::setTotalSales(0);
    P::setTotalSales(0);
    EXPECT_EQ(count(calls(), "reportScoreAndroid(0)"), 2);
    // An attained objective asks the main scene for its present; its title is the objective's text.
    EXPECT_EQ(HelloWorld::presentCoinTitle(0), "【売上を1回回収する】");
    EXPECT_EQ(HelloWorld::presentCoinTitle(10), "【】") << "no eleventh objective";
}

TEST_F(MoneyAndCoinTest, ChangesBeforeTheShellStartFromTheStoredValues)
{
    // A fresh main scene holds the stored money until its shell sets it, so a gain made
    // meanwhile adds to what the player has.
    P::setGaugeMoney(900);
    restart();
    tapTitle();
    ASSERT_NE(main(), nullptr);
    main()->addMoney(100);
    EXPECT_EQ(P::getGaugeMoney(), 1000);
}

}  // namespace
