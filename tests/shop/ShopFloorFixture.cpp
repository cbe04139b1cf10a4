/*
 * Brings the game from the title to the shell and gives the tests access to the shop's main
 * screen. Tests write a sale into the store first and then call openShop(), which builds the
 * screen from it.
 */
#include "tests/shop/ShopFloorFixture.h"

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "save/SaleStore.h"
#include "shop/StoreMainLayer.h"

void ShopFloorFixture::SetUp()
{
    GameSession::SetUp();
    enterShell();
}

void ShopFloorFixture::enterShell()
{
    tapTitle();
    // Waits at most 300 frames. The shell does not exist at first, so its pointer is tested before
    // isStarted().
    for (int i = 0; i < 300 && !(shell() && shell()->isStarted()); ++i) driver_->runFrames(1);
    ASSERT_NE(shell(), nullptr);
    // No tutorial: the shop stands on its own.
    skipOpening();
    sounds();
}

GameLayer* ShopFloorFixture::shell() const
{
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    // Null while another layer than the shell is showing.
    return main ? dynamic_cast<GameLayer*>(main->getGameLayer()) : nullptr;
}

void ShopFloorFixture::openShop()
{
    // Going to another tab first makes the return a real change of tab.
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(1);
    ASSERT_NE(screen(), nullptr);
}

StoreMainLayer* ShopFloorFixture::screen() const
{
    std::string error;
    return dynamic_cast<StoreMainLayer*>(driver_->find(kMain, error));
}

bool ShopFloorFixture::shown(const std::string& path) const
{
    engine::Node* n = find(path);
    return n && n->isVisible();
}

void ShopFloorFixture::storeSale(int seconds)
{
    const int now = static_cast<int>(driver_->now());
    for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreOnigiriNo(n, 1);
    PrivateUserDefault::setStoreOnigiriPrice(100);
    PrivateUserDefault::setStoreOnigiriPopularity(3);
    PrivateUserDefault::setStoreOnigiriCount(3);
    PrivateUserDefault::setStoreOnigiriLevel(1);
    PrivateUserDefault::setStoreOnigiriSetTime(now);
    // The end is an absolute time, so storeSale(60) ends 60 seconds after now.
    PrivateUserDefault::setStoreOnigiriCompTime(now + seconds);
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
}

std::string ShopFloorFixture::timerText() const
{
    return find(std::string(kMain) + "/31")->describe();
}
