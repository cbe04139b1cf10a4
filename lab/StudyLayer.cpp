/*
 * Hosts the lab's child screens and swaps them on request. Setup lays down the two backdrops and
 * opens the screen the tutorial asks for, or the main one if that fails. A switch builds the new
 * screen before touching the old, then records its code, which is also its tag, so that the
 * per-frame step can find it. The screen that asked is expected to remove itself once the switch
 * has succeeded.
 */
#include "lab/StudyLayer.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "lab/StudyLayerTags.h"
#include "lab/StudyMainLayer.h"
#include "tutorial/TutorialEntry.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/Workplace.h"

using engine::Ptr;
namespace Tags = StudyLayerTags;

namespace {

// Stretches a picture over the whole window, centred.
void fillWindow(engine::Sprite* sprite, engine::Size win)
{
    // The axes scale separately, so the proportions may change: a 320 by 240 picture in a 640 by
    // 960 window gets 2 and 4. A picture without a size keeps its scale, which avoids a division
    // by zero.
    const engine::Size size = sprite->contentSize();
    sprite->setPosition(win.width / 2, win.height / 2);
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(win.width / size.width);
        sprite->setScaleY(win.height / size.height);
    }
}

}  // namespace

Ptr<StudyLayer> StudyLayer::create()
{
    return engine::makeObject<StudyLayer>();
}

bool StudyLayer::init()
{
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::instance().visibleSize();
    setContentSize(win);
    if (Ptr<engine::Sprite> back = engine::Sprite::createWithFrameName("study_back.png")) {
        fillWindow(back.get(), win);
        addChild(back, Tags::kBackground, Tags::kBackground);
    }
    if (Ptr<engine::Sprite> white = engine::Sprite::createWithFrameName("tmp_back_white.png")) {
        fillWindow(white.get(), win);
        // Stays hidden until createNextLayer decides by screen code whether it is needed.
        white->setVisible(false);
        addChild(white, Tags::kWhiteBack, Tags::kWhiteBack);
    }
    // A screen that cannot be built falls back to the main screen.
    if (!createNextLayer(firstChildScreen())) createNextLayer(Tags::kMainScreen);
    return true;
}

int StudyLayer::firstChildScreen()
{
    switch (TutorialEntry::firstLabScreen()) {
        case TutorialEntry::LabScreen::kInvest:
            return Tags::kInvestScreen;
        case TutorialEntry::LabScreen::kHiring:
            return Tags::kHireScreen;
        default:
            return Tags::kMainScreen;
    }
}

// Null for an unknown code, which createNextLayer reports as a failed switch.
Ptr<engine::Node> StudyLayer::buildScreen(int code)
{
    switch (code) {
        case Tags::kMainScreen:
            return StudyMainLayer::create();
        case Tags::kInvestScreen:
            return StoreInvestLayer::createWithType(static_cast<int>(Workplace::kLab));
        case Tags::kHireScreen:
            return StoreEmployeeLayer::createWithType(static_cast<int>(Workplace::kLab));
        default:
            return nullptr;
    }
}

bool StudyLayer::createNextLayer(int code)
{
    // Built first, so a failure returns with the old screen, the backdrop and screenCode_
    // untouched.
    Ptr<engine::Node> screen = buildScreen(code);
    if (!screen) return false;
    // The screen that asked for the switch removes itself afterwards; one of the same kind is
    // replaced here.
    removeChildByTag(code);
    if (Node* white = getChildByTag(Tags::kWhiteBack)) white->setVisible(code != Tags::kMainScreen);
    screenCode_ = code;
    showGauges();
    addChild(screen, code, code);
    if (auto* layer = dynamic_cast<engine::Layer*>(screen.get())) layer->setTouchEnabled(true);
    return true;
}

void StudyLayer::showGauges()
{
    if (GameShell* shell = GameShell::enclosing(this)) shell->setVisibleGauge(true, true);
}

void StudyLayer::onEnter()
{
    // The gauges are set again here because during init the tab has no parent yet, and so no shell
    // around it to find.
    Layer::onEnter();
    showGauges();
}

StudyMainLayer* StudyLayer::getStudyMainLayer() const
{
    return dynamic_cast<StudyMainLayer*>(getChildByTag(Tags::kMainScreen));
}

void StudyLayer::update(float dt)
{
    // A screen may switch screens from its own step: keep it alive while it runs.
    if (Ptr<Node> screen = getChildByTag(screenCode_)) screen->update(dt);
}
