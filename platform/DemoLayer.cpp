/*
 * Builds a screen with a background, a greeting and one button, and keeps the tap count in the
 * key-value store, not in the layer. init() reads the count to choose the first greeting. A tap
 * reaches buttonTouched() through the button's callback; it reads the count again, stores one more
 * and rewrites the label that init() made.
 */
#include "platform/DemoLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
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
constexpr float kGreetingHeightShare = 0.62f;
constexpr float kButtonHeightShare = 0.35f;  // the button's centre, as a share of the height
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
    // Without a store the count is 0, so the screen still opens, with the welcome text.
    int taps = store ? store->getInt(kTapsKey, 0) : 0;
    greeting_ = Label::create(greeting(taps), kFont, kGreetingSize, {area.width, 0}, TextAlignment::Center);
    if (!greeting_) return false;
    greeting_->setAnchorPoint({0.5f, 0.5f});
    greeting_->setPosition(area.width / 2, area.height * kGreetingHeightShare);
    greeting_->setColor(kTextColour);
    addChild(greeting_, kTagGreeting, kTagGreeting);

    Ptr<ColorLayer> face = ColorLayer::create(kButtonColour, kButtonSize.width, kButtonSize.height);
    Ptr<Label> caption = Label::create("いらっしゃい", kFont, kCaptionSize);
    if (!face || !caption) return false;
    caption->setAnchorPoint({0.5f, 0.5f});
    // Measured within the face, not the layer: half of 160 by 48 is (80, 24), the middle of the
    // button.
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    face->addChild(caption, kTagCaption, kTagCaption);
    // The callback holds a plain `this`, so it must not run once the layer is gone; the button
    // sits in a menu that is the layer's own child.
    Ptr<MenuItemSprite> button = MenuItemSprite::create(face, nullptr, [this](Node*) { buttonTouched(); });
    if (!button) return false;
    button->setTag(kTagButton);
    Ptr<Menu> menu = Menu::create({button});
    menu->setPosition(area.width / 2, area.height * kButtonHeightShare);
    addChild(menu, kTagMenu, kTagMenu);
    return true;
}

std::string DemoLayer::greeting(int taps)
{
    // Zero and negative counts get the welcome; 3 gives the other text, with "3杯目" on its second
    // line.
    if (taps <= 0) return "ゆげみ屋へようこそ";
    return "いらっしゃいませ\n" + std::to_string(taps) + "杯目";
}

void DemoLayer::buttonTouched()
{
    KeyValueStore* store = KeyValueStore::shared();
    if (!store) return;
    int taps = store->getInt(kTapsKey, 0) + 1;
    store->setInt(kTapsKey, taps);
    AudioEngine::shared().playEffect(kButtonSound);
    // greeting_ is set by now, because init() gives up before making the button when the label
    // fails.
    greeting_->setString(greeting(taps));
}
