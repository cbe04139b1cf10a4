#include "platform/DemoLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

using namespace engine;

namespace {
const char* const kFont = "ttf_fonts/MiuraLinerMidashi.ttf";
constexpr float kGreetingSize = 24;
constexpr float kCaptionSize = 18;
constexpr Color4 kBackground{236, 200, 150, 255};
constexpr Color4 kButtonColour{170, 60, 40, 255};
constexpr Color3 kTextColour{60, 30, 10};
constexpr Size kButtonSize{160, 48};
const char* const kButtonSound = "SE_Button_3.mp3";
}  // namespace

Ptr<Scene> DemoLayer::scene()
{
    Ptr<Scene> s = Scene::create();
    if (Ptr<DemoLayer> layer = create()) s->addChild(layer);
    return s;
}

Ptr<DemoLayer> DemoLayer::create()
{
    return makeObject<DemoLayer>();
}

bool DemoLayer::init()
{
    if (!Layer::init()) return false;
    Size area = Director::instance().visibleSize();

    addChild(ColorLayer::create(kBackground, area.width, area.height), kTagBackground, kTagBackground);

    KeyValueStore* store = KeyValueStore::shared();
    int taps = store ? store->getInt(kTapsKey, 0) : 0;
    greeting_ = Label::create(greeting(taps), kFont, kGreetingSize, {area.width, 0}, TextAlignment::Center);
    if (!greeting_) return false;
    greeting_->setAnchorPoint({0.5f, 0.5f});
    greeting_->setPosition(area.width / 2, area.height * 0.62f);
    greeting_->setColor(kTextColour);
    addChild(greeting_, kTagGreeting, kTagGreeting);

    Ptr<ColorLayer> button = ColorLayer::create(kButtonColour, kButtonSize.width, kButtonSize.height);
    button->setPosition((area.width - kButtonSize.width) / 2, area.height * 0.3f);
    Ptr<Label> caption = Label::create("いらっしゃい", kFont, kCaptionSize);
    if (!caption) return false;
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    button->addChild(caption, kTagCaption, kTagCaption);
    addChild(button, kTagButton, kTagButton);
    button_ = button;

    setTouchEnabled(true);
    return true;
}

std::string DemoLayer::greeting(int taps)
{
    if (taps <= 0) return "ゆげみ屋へようこそ";
    return "いらっしゃいませ\n" + std::to_string(taps) + "杯目";
}

bool DemoLayer::onTouchBegan(const Touch& touch)
{
    return button_->isVisible() && button_->worldBoundingBox().contains(touch.location);
}

void DemoLayer::onTouchEnded(const Touch& touch)
{
    if (button_->worldBoundingBox().contains(touch.location)) buttonTouched();
}

void DemoLayer::buttonTouched()
{
    KeyValueStore* store = KeyValueStore::shared();
    if (!store) return;
    int taps = store->getInt(kTapsKey, 0) + 1;
    store->setInt(kTapsKey, taps);
    AudioEngine::shared().playEffect(kButtonSound);
    greeting_->setString(greeting(taps));
}
