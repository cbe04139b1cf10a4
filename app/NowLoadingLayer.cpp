/*
 * Shows the loading picture and drives the start-up steps from its own timed chain. init builds
 * the picture and the first tip; the end of the scene's entry then starts the chain, in which
 * loadOrderedSprite runs one step and setGaugePercent queues the next call after a short delay.
 * The step counter, the percentage and the tip index move along this chain. At 100 % it stops
 * queuing, saves the tip index for the next start and asks the main scene for the game.
 */
#include "app/NowLoadingLayer.h"

#include <cmath>

#include "app/HelloWorld.h"
#include "app/LoadingSteps.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/GaugeTimer.h"
#include "save/SettingsStore.h"
#include "tutorial/TutorialEntry.h"

using namespace engine;

namespace {
constexpr float kGaugeHeight = 0.65625f;  // 315 of 480 points
constexpr float kTextAboveGauge = 30;
constexpr int kCharacterCount = 5;
constexpr float kCharacterFrameSeconds = 0.5f;
constexpr float kTipBelowCharacter = 80;
constexpr float kTipMargin = 20;
constexpr float kTipBoxHeight = 150;
constexpr float kTipFontSize = 16;
const char* kStepKey = "loadSprite";
}  // namespace

Ptr<NowLoadingLayer> NowLoadingLayer::create()
{
    return makeObject<NowLoadingLayer>();
}

bool NowLoadingLayer::init()
{
    if (!Layer::init()) return false;
    tips_ = LoadingData::create();
    // The gauge moves by 2, so a period of 20 changes the tip at 20, 40, 60 and 80 %, and a period
    // of 50 changes it once, at 50 %.
    tipPeriod_ = PrivateUserDefault::getIsFirstBoot() == 0 ? kFirstBootTipPeriod : kTipPeriod;
    // A saved index that names no tip starts the rotation from the first one.
    descIndex_ = PrivateUserDefault::getLoadingDescriptionIndex();
    if (descIndex_ < 1 || descIndex_ > tips_->getDescCount()) descIndex_ = 1;

    Size win = Director::instance().visibleSize();
    if (Ptr<Sprite> back = Sprite::createWithFrameName("main_load_back.png")) {
        Size s = back->contentSize();
        // A picture without a size is left unscaled, which avoids dividing by zero.
        if (s.width > 0 && s.height > 0) {
            back->setScaleX(win.width / s.width);
            back->setScaleY(win.height / s.height);
        }
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back, kTagBack, kTagBack);
    }
    buildGauge(win);
    // Must come before buildDescription, which places the tip below characterY_.
    buildCharacter(win);
    buildDescription(win);
    return true;
}

void NowLoadingLayer::buildGauge(Size win)
{
    Point centre(win.width / 2, win.height * kGaugeHeight);
    if (Ptr<GaugeTimer> gauge = GaugeTimer::create(0, 0, "main_load_gauge_1.png", "main_load_gauge_2.png")) {
        gauge->setPercentage(0);
        gauge->setPosition(centre);
        addChild(gauge, kTagGauge, kTagGauge);
    }
    if (Ptr<Sprite> text = Sprite::createWithFrameName("main_load_text.png")) {
        text->setPosition(centre.x, centre.y + kTextAboveGauge);
        addChild(text, kTagText, kTagText);
    }
}

void NowLoadingLayer::buildCharacter(Size win)
{
    int who = CommonFunction::getRandInt(1, kCharacterCount);
    // For who = 3 the two frames are main_load_man3_1.png and main_load_man3_2.png.
    std::string prefix = "main_load_man" + std::to_string(who) + "_";
    // Set before the early return below, so the tip has its place even when the character's
    // picture is missing.
    characterY_ = win.height / 2;
    Ptr<Sprite> man = Sprite::createWithFrameName(prefix + "1.png");
    if (!man) return;
    man->setPosition(win.width / 2, characterY_);
    man->runAction(RepeatForever::create(
        CommonFunction::createFrameAnimate({prefix + "1.png", prefix + "2.png"}, kCharacterFrameSeconds)));
    addChild(man, kTagCharacter, kTagCharacter);
}

void NowLoadingLayer::buildDescription(Size win)
{
    // The tip shown first is the saved one, as it is.
    Ptr<Label> tip = Label::create(tips_->getDescription(descIndex_), GameConstants::kFonts[GameConstants::kTextFont],
                                   kTipFontSize, Size(win.width - kTipMargin, kTipBoxHeight), TextAlignment::Center);
    if (!tip) return;
    tip->setColor({0, 0, 0});
    tip->setAnchorPoint({0.5f, 1});
    tip->setPosition(win.width / 2, characterY_ - kTipBelowCharacter);
    addChild(tip, kTagDescription, kTagDescription);
}

void NowLoadingLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // A second entry of the same layer must not start a second chain of steps beside the first.
    if (started_) return;
    started_ = true;
    scheduleOnce([this](float) { loadSprite(); }, 0, kStepKey);
}

void NowLoadingLayer::loadSprite()
{
    loadOrderedSprite();
}

void NowLoadingLayer::loadOrderedSprite()
{
    // Past the last step a further call changes nothing, neither the store nor the gauge.
    if (step_ >= LoadingSteps::kStepCount) return;
    // The first boot's steps write several hundred keys over three seconds; they reach the disk
    // in one commit with its last step, so a start killed before then leaves no half of it.
    if (step_ == 0 && PrivateUserDefault::getIsFirstBoot() == 0) firstBoot_.emplace();
    LoadingSteps::runStep(step_, Director::instance().wallClock().now());
    // True right after step 36. Closing the transaction here leaves the remaining steps, with the
    // every-start work from step 40 on, outside it.
    if (firstBoot_ && PrivateUserDefault::getIsFirstBoot() != 0) firstBoot_.reset();
    ++step_;
    // The counter has moved on already, so the first step shows 2 % and the fiftieth exactly 100
    // %, which ends the chain.
    setGaugePercent(kPercentPerStep * step_);
}

void NowLoadingLayer::setGaugePercent(float percent)
{
    percent_ = percent;
    if (auto* gauge = dynamic_cast<GaugeTimer*>(getChildByTag(kTagGauge))) gauge->setPercentage(percent);
    if (percent < 100) {
        // Drops a delay still waiting, so that at most one next step is queued however this method
        // is called.
        stopAllActions();
        runAction(Sequence::create(DelayTime::create(kStepSeconds), CallFunc::create([this] { loadOrderedSprite(); })));
        if (static_cast<int>(std::floor(percent)) % tipPeriod_ == 0) updateDescription();
        return;
    }
    // The index moves on once more without being shown, so the next start opens with a tip after
    // the one last seen.
    updateDescIndex();
    PrivateUserDefault::setLoadingDescriptionIndex(descIndex_);
    gameStart();
}

void NowLoadingLayer::updateDescIndex()
{
    // Tips run from 1 to count - 1: the last one of the table is never shown.
    const int count = tips_->getDescCount();
    // With a count of 5 the order is 1, 2, 3, 4, 1; with a count of 0 or 1 it stays at 1.
    auto next = [count](int i) { return i + 1 >= count ? 1 : i + 1; };
    descIndex_ = next(descIndex_);
    // Once the tips are unlocked the lock flags no longer matter and the plain next index stands.
    if (TutorialEntry::areLoadingTipsUnlocked()) return;
    // Skip locked tips; a table whose every tip is locked shows one anyway rather than hang.
    for (int tries = 1; tries < count && tips_->getLock(descIndex_); ++tries) descIndex_ = next(descIndex_);
}

void NowLoadingLayer::updateDescription()
{
    updateDescIndex();
    // The index has moved on even if there is no label to show it.
    if (auto* tip = dynamic_cast<Label*>(getChildByTag(kTagDescription)))
        tip->setString(tips_->getDescription(descIndex_));
}

void NowLoadingLayer::gameStart()
{
    if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->createGameLayer();
}
