#include "app/GameWiring.h"

#include "app/ControlFocusScope.h"
#include "app/HelloWorld.h"
#include "app/SaveGuard.h"
#include "app/WaitedEvents.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Catalogue.h"
#include "kit/ActivityNotice.h"
#include "kit/GameShell.h"
#include "kit/MainGameScene.h"
#include "objectives/ObjectiveHandler.h"
#include "objectives/RewardPoints.h"
#include "rewards/OfferWallMusic.h"
#include "rewards/OfferWallNotice.h"
#include "save/StoreListeners.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tutorial/TutorialArming.h"

namespace GameWiring {

void installAtLaunch()
{
    // Reward points can arrive from the first frame on, at the title too; each is added to the
    // money, and counted for the objectives once the main scene is up.
    RewardPoints::install([](int deliveries) {
        if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->updateGaugeMoney(deliveries);
    });
    // An offer wall the activity cannot show puts up a notice that says so.
    OfferWallNotice::install();
    ActivityNotice::install();
    // The keyboard's and gamepad's focus keeps inside the dialog or balloon on top.
    ControlFocusScope::install();
    // A commit that fails shows the notice that the game cannot save.
    SaveGuard::install();
}

void installMainScene(HelloWorld& main)
{
    // The kit and the screens put their overlays on the main scene through this registration.
    registerMainGameScene(&main);
    Catalogue::createAll();
    // The save store counts the owned recipes for the event of a new recipe.
    PrivateUserDefault::setCatalogueHooks(&Catalogue::ownedRecipeCount);
    // Recipe and shop-level writes arm the tutorial's stages.
    TutorialArming::install();
    // The counters follow every change of the money at once and of the coins one frame later.
    Wallet::setListener({
        [](int money) {
            if (HelloWorld* shown = HelloWorld::sharedHelloWorldLayer()) shown->showMoney(money);
        },
        [](int) {
            if (HelloWorld* shown = HelloWorld::sharedHelloWorldLayer()) shown->showCoinsNextFrame();
        },
    });
    // The store reports score writes and opens the present of an attained objective.
    PrivateUserDefault::setListener({
        [] { HelloWorld::sendScore(); },
        [](int index) {
            if (HelloWorld* shown = HelloWorld::sharedHelloWorldLayer()) shown->createPresentCoin(index);
        },
    });
    // A successful tweet counts for the daily objectives.
    ObjectiveHandler::installTweetHandler();
    // A click on the notification of a sale's end opens the shop, where its takings wait,
    // unless the tutorial or a dialog holds the screen.
    NativeInterface::setNoticeOpenedHandler([](int kind) {
        HelloWorld* shown = HelloWorld::sharedHelloWorldLayer();
        auto* shell = shown ? dynamic_cast<GameShell*>(shown->getGameLayer()) : nullptr;
        if (kind != NativeInterface::kEventSaleEnded || !shell || PrivateUserDefault::getTutorialStage() != 0 ||
            !ControlFocusScope::shellIsFree())
            return;
        shell->switchTab(GameShell::TabKind::kShop);
    });
}

void clearMainScene(HelloWorld& main)
{
    if (HelloWorld::sharedHelloWorldLayer() == &main) Wallet::setListener({});
    unregisterMainGameScene(&main);
}

void clearAll()
{
    PrivateUserDefault::setCatalogueHooks(nullptr);
    Catalogue::destroyAll();
    TutorialArming::uninstall();
    Wallet::setListener({});
    PrivateUserDefault::setListener({});
    // The bridge's handlers (rewards, tweets, offer walls) and its call log.
    NativeInterface::reset();
    // A killed game does not leave the next one silent.
    OfferWallMusic::restore();
    WaitedEvents::resetShared();
}

}  // namespace GameWiring
