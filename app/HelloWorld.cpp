#include "app/HelloWorld.h"

#include "app/CommonFunction.h"
#include "app/GameLayer.h"
#include "app/NowLoadingLayer.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ObjectiveData.h"
#include "engine/core/Log.h"
#include "engine/core/SafeMath.h"
#include "engine/scene/Label.h"
#include "kit/AlertLayerEx.h"
#include "objectives/ObjectiveHandler.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/PrivateUserDefault.h"

using namespace engine;

namespace {
HelloWorld* gShared = nullptr;
const char* kMusic = "BGM_InGame.mp3";
const char* kMoneyUnit = "両";
const char* kCoinUnit = "枚";
// Every caller asks for the same window style.
constexpr int kAlertStyle = 1;

std::string counterText(int value, const char* unit) { return CommonFunction::getFormatCommaString(value) + unit; }
}  // namespace

HelloWorld* HelloWorld::sharedHelloWorldLayer() { return gShared; }

Ptr<Scene> HelloWorld::sceneWithGameMode(int mode)
{
    Ptr<Scene> scene = Scene::create();
    if (Ptr<HelloWorld> layer = createWithGameMode(mode)) scene->addChild(layer);
    return scene;
}

Ptr<HelloWorld> HelloWorld::createWithGameMode(int mode) { return makeObject<HelloWorld>(mode); }

bool HelloWorld::initWithGameMode(int mode)
{
    if (!Layer::init()) return false;
    gShared = this;
    Catalogue::createAll();
    // The store reports score writes and attained objectives to the main scene.
    PrivateUserDefault::setListener({
        [] { HelloWorld::sendScore(); },
        [](int index) {
            if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->createPresentCoin(index);
        },
    });
    // A successful tweet counts for the daily objectives.
    ObjectiveHandler::installTweetHandler();
    mode_ = mode;
    // The shell sets both again from the store when it enters; until then the fields hold the
    // stored values, so that a change made before the shell exists never writes a stale total.
    money_ = PrivateUserDefault::getGaugeMoney();
    coins_ = PrivateUserDefault::getGaugeCoin();
    createNowLoading();
    return true;
}

HelloWorld::~HelloWorld()
{
    if (gShared == this) gShared = nullptr;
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

void HelloWorld::removeNowLoading() { removeChildByTag(kTagNowLoading); }

void HelloWorld::createGameLayer()
{
    if (getGameLayer()) return;
    // The shell removes the loading layer when its own entry has finished.
    if (Ptr<GameLayer> shell = GameLayer::create()) addChild(shell, kTagGameLayer, kTagGameLayer);
}

void HelloWorld::addMoney(int delta)
{
    money_ = saturatingAdd(money_, delta);
    PrivateUserDefault::setGaugeMoney(money_);
    // Only gains count towards the total; spending leaves it alone.
    if (delta > 0) PrivateUserDefault::setTotalSales(saturatingAdd(PrivateUserDefault::getTotalSales(), delta));
    setMoneyText(getMoneyLabel(), money_);
}

void HelloWorld::updateMoney(int value)
{
    money_ = value;
    PrivateUserDefault::setGaugeMoney(value);
    setMoneyText(getMoneyLabel(), money_);
}

void HelloWorld::addOnigiriCoin(int delta)
{
    coins_ = saturatingAdd(coins_, delta);
    PrivateUserDefault::setGaugeCoin(coins_);
    scheduleOnce([this](float) { updateGaugeCoin(); }, kLabelDelaySeconds, kUpdateGaugeCoinKey);
}

void HelloWorld::updateOnigiriCoin(int value)
{
    coins_ = value;
    PrivateUserDefault::setGaugeCoin(value);
    if (Label* label = getOnigiriCoinLabel()) label->setString(counterText(coins_, kCoinUnit));
}

void HelloWorld::updateGaugeCoin() { updateOnigiriCoin(PrivateUserDefault::getGaugeCoin()); }

void HelloWorld::updateGaugeMoney()
{
    updateMoney(PrivateUserDefault::getGaugeMoney());
    ObjectiveHandler::sharedHandler()->updateMigrantNumber();
}

void HelloWorld::setVisibleGauge(bool visible) { setVisibleGauge(visible, visible); }

void HelloWorld::setVisibleGauge(bool gauge, bool task)
{
    if (auto* shell = dynamic_cast<GameLayer*>(getGameLayer())) shell->setVisibleGauge(gauge, task);
}

Label* HelloWorld::getMoneyLabel() const
{
    Node* shell = getGameLayer();
    return shell ? dynamic_cast<Label*>(shell->getChildByTag(kTagMoneyLabel)) : nullptr;
}

Label* HelloWorld::getOnigiriCoinLabel() const
{
    Node* shell = getGameLayer();
    Node* counter = shell ? shell->getChildByTag(kTagCoinCounter) : nullptr;
    Node* picture = counter ? counter->getChildByTag(kTagCoinPicture) : nullptr;
    return picture ? dynamic_cast<Label*>(picture->getChildByTag(kTagCoinLabel)) : nullptr;
}

void HelloWorld::setMoneyText(Label* label, int money)
{
    if (label) label->setString(counterText(money, kMoneyUnit));
}

void HelloWorld::createAlert(const std::string& message, Node* target, int style, const std::string& okText,
                             Handler okHandler, const std::string& cancelText, Handler cancelHandler)
{
    // One confirmation at a time: a second request is dropped with its handlers.
    if (getChildByTag(kTagAlert)) return;
    (void)style;
    Ptr<AlertLayerEx> alert = cancelHandler ? AlertLayerEx::create(message, target, kAlertStyle, okText,
                                                                   std::move(okHandler), cancelText,
                                                                   std::move(cancelHandler))
                                            : AlertLayerEx::create(message, target, kAlertStyle, okText,
                                                                   std::move(okHandler));
    if (alert) addChild(alert, kTagAlert, kTagAlert);
}

void HelloWorld::createAlert(const std::string& message, Node* target, int style, const std::string& okText,
                             Handler okHandler)
{
    createAlert(message, target, style, okText, std::move(okHandler), "", Handler());
}

std::string HelloWorld::presentCoinTitle(int index)
{
    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    std::string text = objectives ? objectives->getText(index + 1).asString() : "";
    return "【" + text + "】";
}

void HelloWorld::createPresentCoin(int index)
{
    PresentOnigiriCoinLayer::create(presentCoinTitle(index), kObjectiveCoins, kTagPresentCoin, this, nullptr);
}

void HelloWorld::sendScore() { NativeInterface::reportScoreAndroid(PrivateUserDefault::getTotalSales()); }
