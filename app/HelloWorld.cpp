/*
 * Runs the main game scene from loading to play and keeps its counters in step with the stored
 * amounts. Initialisation registers the layer, installs the listeners and puts up the loading
 * layer; the shell with the money and coin labels comes later through createGameLayer(). Amounts
 * live in the Wallet, whose listeners call back here to redraw the labels. Labels are looked up by
 * tag on every use, so a redraw before the shell exists does nothing. Presents for attained
 * objectives open at once or queue until the tutorial is quiet.
 */
#include "app/HelloWorld.h"

#include "app/GameLayer.h"
#include "app/GameWiring.h"
#include "app/NowLoadingLayer.h"
#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/ObjectiveData.h"
#include "common/CommonFunction.h"
#include "engine/core/Log.h"
#include "engine/core/SafeMath.h"
#include "engine/scene/Label.h"
#include "kit/AlertLayerEx.h"
#include "kit/MainGameScene.h"
#include "objectives/ObjectiveHandler.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "objectives/RewardPoints.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"

using namespace engine;

namespace {
const char* kMusic = "BGM_InGame.mp3";
}  // namespace

HelloWorld* HelloWorld::sharedHelloWorldLayer()
{
    // A null or differently typed registration gives null, so callers have to test the result, as
    // the listeners in GameWiring do.
    return dynamic_cast<HelloWorld*>(mainGameScene());
}

Ptr<Scene> HelloWorld::sceneWithGameMode(int mode)
{
    Ptr<Scene> scene = Scene::create();
    if (Ptr<HelloWorld> layer = createWithGameMode(mode)) scene->addChild(layer);
    return scene;
}

Ptr<HelloWorld> HelloWorld::createWithGameMode(int mode)
{
    return makeObject<HelloWorld>(mode);
}

bool HelloWorld::initWithGameMode(int mode)
{
    if (!Layer::init()) return false;
    // Registration precedes the reward counts below: the reward callback installed at launch finds
    // this layer through sharedHelloWorldLayer() and skips the count when that is null.
    GameWiring::installMainScene(*this);
    // Reward deliveries that a killed run stored but did not count yet.
    RewardPoints::resumePendingCounts();
    mode_ = mode;
    createNowLoading();
    return true;
}

HelloWorld::~HelloWorld()
{
    // This has to run in this destructor's body. Once the base destructors run, the object is no
    // longer a HelloWorld, and the dynamic_cast behind clearMainScene's check would fail and leave
    // the Wallet listener set.
    GameWiring::clearMainScene(*this);
}

void HelloWorld::onEnter()
{
    Layer::onEnter();
    NativeInterface::showAd(true);
    NativeInterface::showGenuineAd(0);
    NativeInterface::genuineAdPreparation();
    NativeInterface::showIconAd(0);
    NativeInterface::setAmoadButton(0, false, 0, 0, 0, 0);
    CommonFunction::myBackgroundMusicPlayWithFile(kMusic, true);
}

void HelloWorld::createNowLoading()
{
    if (getChildByTag(kTagNowLoading)) return;
    if (Ptr<NowLoadingLayer> loading = NowLoadingLayer::create()) {
        loading->setPosition(0, 0);
        addChild(loading, kTagNowLoading, kTagNowLoading);
    }
}

void HelloWorld::removeNowLoading()
{
    removeChildByTag(kTagNowLoading);
}

void HelloWorld::createGameLayer()
{
    if (getGameLayer()) return;
    // The shell removes the loading layer when its own entry has finished.
    if (Ptr<GameLayer> shell = GameLayer::create()) addChild(shell, kTagGameLayer, kTagGameLayer);
}

void HelloWorld::updateOnigiriCoin(int value)
{
    Wallet::setCoins(value);
    // The Wallet's listener refreshes the label only a frame later; writing it here avoids showing
    // the old count until then.
    setCoinText(value);
}

void HelloWorld::showMoney(int money)
{
    setMoneyText(getMoneyLabel(), money);
}

void HelloWorld::showCoinsNextFrame()
{
    // The callback reads the Wallet when it fires, not now, so several changes within one frame
    // end in the latest count.
    scheduleOnce([this](float) { updateGaugeCoin(); }, kLabelDelaySeconds, kUpdateGaugeCoinKey);
}

void HelloWorld::updateGaugeCoin()
{
    setCoinText(Wallet::coins());
}

void HelloWorld::setCoinText(int coins)
{
    if (Label* label = getOnigiriCoinLabel()) label->setString(CodeTexts::coins(coins));
}

void HelloWorld::showCounters()
{
    setMoneyText(getMoneyLabel(), Wallet::money());
    setCoinText(Wallet::coins());
}

void HelloWorld::updateGaugeMoney(int deliveries)
{
    setMoneyText(getMoneyLabel(), Wallet::money());
    // `deliveries` is a number of deliveries, not an amount of money. The money is already in the
    // Wallet here, so this method only redraws it.
    ObjectiveHandler::sharedHandler()->updateMigrantNumber(deliveries);
}

void HelloWorld::setVisibleGauge(bool visible)
{
    setVisibleGauge(visible, visible);
}

void HelloWorld::setVisibleGauge(bool gauge, bool task)
{
    if (auto* shell = dynamic_cast<GameLayer*>(getGameLayer())) shell->setVisibleGauge(gauge, task);
}

Label* HelloWorld::getMoneyLabel() const
{
    Node* shell = getGameLayer();
    return shell ? dynamic_cast<Label*>(shell->getChildByTag(GameLayer::kTagMoneyLabel)) : nullptr;
}

Label* HelloWorld::getOnigiriCoinLabel() const
{
    Node* shell = getGameLayer();
    // The coin label sits deeper than the money label: shell, counter (16), picture (0), label
    // (17). A missing step gives null, which setCoinText() accepts.
    Node* counter = shell ? shell->getChildByTag(GameLayer::kTagCoinCounter) : nullptr;
    Node* picture = counter ? counter->getChildByTag(GameLayer::kTagCoinPicture) : nullptr;
    return picture ? dynamic_cast<Label*>(picture->getChildByTag(GameLayer::kTagCoinLabel)) : nullptr;
}

void HelloWorld::setMoneyText(Label* label, int money)
{
    if (label) label->setString(CodeTexts::money(money));
}

void HelloWorld::createAlert(const std::string& message, Node* target, int, const std::string&, Handler okHandler,
                             const std::string&, Handler cancelHandler)
{
    // One confirmation at a time: a second request is dropped with its handlers.
    AlertLayerEx::openOnMainScene(message, target, std::move(okHandler), std::move(cancelHandler));
}

void HelloWorld::createAlert(const std::string& message, Node* target, int style, const std::string& okText,
                             Handler okHandler)
{
    createAlert(message, target, style, okText, std::move(okHandler), "", Handler());
}

std::string HelloWorld::presentCoinTitle(int index)
{
    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    // Indices count from 0 but the texts from 1: index 0 reads text 1. Without objective data the
    // title is just the empty brackets.
    std::string text = objectives ? objectives->getText(index + 1).asString() : "";
    return CodeTexts::format("【%s】", text.c_str());
}

void HelloWorld::createPresentCoin(int index)
{
    // A present also waits when others are already queued, even if the tutorial has just gone
    // quiet, so that presents open in the order they were attained.
    if (!waitingPresents_.empty() || !isTutorialQuiet()) {
        waitingPresents_.push_back(index);
        return;
    }
    openPresentCoin(index);
}

// Besides answering, this records which stage has talked. If a balloon shows in stage 3,
// talkingStage_ becomes 3 and the answer stays false after the balloon goes, while stage 3 runs.
// Stage 4 is quiet until it shows a blocker or balloon of its own.
bool HelloWorld::isTutorialQuiet()
{
    if (getChildByTag(kTagNowLoading)) return false;
    const int stage = PrivateUserDefault::getTutorialStage();
    if (getChildByTag(kTagBlocker) || getChildByTag(kTagBalloon)) {
        talkingStage_ = stage;
        return false;
    }
    // Between two steps a stage shows nothing for a frame or more: a stage that has talked is
    // quiet only once it is over. One that runs without a word yet (it waits for its screen)
    // holds nothing back.
    if (stage == 0) talkingStage_ = 0;
    return stage == 0 || talkingStage_ != stage;
}

void HelloWorld::openWaitingPresents()
{
    // isTutorialQuiet() is asked first even when nothing waits. The per-frame call is what notices
    // a balloon; with the tests swapped, a stage could talk unseen and a present open between two
    // of its steps.
    if (!isTutorialQuiet() || waitingPresents_.empty()) return;
    std::vector<int> due;
    // Taking the list out first leaves the member empty, so a present queued during the loop
    // cannot invalidate the iteration.
    due.swap(waitingPresents_);
    for (int index : due) openPresentCoin(index);
}

void HelloWorld::openPresentCoin(int index)
{
    Ptr<PresentOnigiriCoinLayer> present =
        PresentOnigiriCoinLayer::create(presentCoinTitle(index), kObjectiveCoins, kTagPresentCoin, this, nullptr);
    // Closing pays off what the attainment left owed.
    if (present) present->setPayment([index] { ObjectiveHandler::payPresent(index); });
}

void HelloWorld::sendScore()
{
    NativeInterface::reportScoreAndroid(PrivateUserDefault::getTotalSales());
}
