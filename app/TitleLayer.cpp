/*
 * Builds the title screen and turns its touches into a game start, changed settings or calls to
 * the platform. init loads the sheet and lays out the pictures and the icon row; onEnter then
 * brings up the ads and the music, using the menu that init made. A touch on the layer replaces
 * the scene with the main one, while the icons have handlers of their own. A language change
 * builds a whole new title instead of editing this one, and a file-wide flag carries the wish to
 * keep the music over to it.
 */
#include "app/TitleLayer.h"

#include <utility>

#include "app/HelloWorld.h"
#include "app/HelpLayer.h"
#include "app/LanguageFaces.h"
#include "app/LanguagePictures.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Language.h"
#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"

using namespace engine;

namespace {
constexpr float kPulseSeconds = 0.8f;
constexpr float kBlinkSeconds = 0.8f;
constexpr float kStartFadeSeconds = 0.8f;
// "Tap to start" sits at 175 of the background's 480 points of height.
constexpr float kTapToStartHeight = 0.36458334f;
constexpr float kLogoHeight = 0.725f;
constexpr float kSteamHeight = 0.3f;
constexpr float kIconGap = 10;
constexpr float kIconRowBelowTop = 60;
constexpr int kSoundOn = 0, kSoundOff = 1;
constexpr int kSwitchOn = 0, kSwitchOff = 1;
const char* kTitleSheet = "title_gameimage.plist";
// Set while the title is drawn again in another language: the music playing goes on.
bool redrawnForLanguage = false;
const char* kTitleMusic = "BGM_Title.mp3";
}  // namespace

Ptr<Scene> TitleLayer::scene()
{
    Ptr<Scene> s = Scene::create();
    if (Ptr<TitleLayer> layer = create()) s->addChild(layer);
    return s;
}

Ptr<TitleLayer> TitleLayer::create()
{
    return makeObject<TitleLayer>();
}

bool TitleLayer::init()
{
    if (!Layer::init()) return false;
    // The sheet comes first, because the pictures below are looked up by frame name.
    SpriteFrameCache::shared().addSheet(kTitleSheet);
    buildBackground();
    buildIcons();
    setTouchMode(0, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void TitleLayer::buildBackground()
{
    Size win = Director::instance().visibleSize();
    float w = win.width, h = win.height;

    Ptr<Sprite> back1 = Sprite::createWithFrameName("title_back_1.png");
    float scaleX = 1, scaleY = 1;
    if (back1) {
        Size s = back1->contentSize();
        // The stretch is worked out for each axis alone: a picture 640 wide in a window 320 wide
        // gets 0.5. A missing picture or a zero size leaves the scale at 1.
        scaleX = s.width > 0 ? w / s.width : 1;
        scaleY = s.height > 0 ? h / s.height : 1;
        back1->setScaleX(scaleX);
        back1->setScaleY(scaleY);
        back1->setPosition(w / 2, h / 2);
        addChild(back1, kTagBack1, kTagBack1);
    }
    if (Ptr<Sprite> back2 = Sprite::createWithFrameName("title_back_2.png")) {
        // Takes over only the width's scale of the first picture; its height stays as drawn,
        // standing on the bottom edge.
        back2->setScaleX(scaleX);
        back2->setAnchorPoint({0.5f, 0});
        back2->setPosition(w / 2, 0);
        addChild(back2, kTagBack2, kTagBack2);
    }
    if (Ptr<Sprite> back3 = Sprite::createWithFrameName("title_back_3.png")) {
        // Hangs from the top edge by its own top and is not stretched.
        back3->setAnchorPoint({0.5f, 1});
        back3->setPosition(w / 2, h);
        addChild(back3, kTagBack3, kTagBack3);
    }

    if (Ptr<Sprite> tap = Sprite::createWithFrameName("title_taptostart.png")) {
        // The bounding box includes the stretch set above, so the height is in window points;
        // without the first picture the window itself is measured.
        Rect bg = back1 ? back1->boundingBox() : Rect(0, 0, w, h);
        tap->setPosition(bg.size.width / 2, bg.size.height * kTapToStartHeight);
        // One blink takes 1.6 seconds, half fading out and half fading in.
        tap->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(kBlinkSeconds), FadeIn::create(kBlinkSeconds))));
        addChild(tap, kTagTapToStart, kTagTapToStart);
    }

    if (Ptr<ParticleSystem> low = ParticleSystem::create("particle_yuge2.plist")) {
        // The minus sign puts this emitter below the bottom edge: at a height of 480 it sits at
        // -144 and the other one at 144.
        low->setPosition(w / 2, -kSteamHeight * h);
        addChild(low, kTagParticle, kTagParticle);
    }
    if (Ptr<ParticleSystem> high = ParticleSystem::create("particle_yuge.plist")) {
        high->setPosition(w / 2, kSteamHeight * h);
        // Both emitters carry the same tag, so a lookup by it cannot tell them apart.
        addChild(high, kTagParticle, kTagParticle);
    }

    if (Ptr<Sprite> logo = Sprite::createWithFrameName("title_title.png")) {
        if (CommonFunction::isOrientationPortrait()) {
            logo->setPosition(w / 2, kLogoHeight * h);
        } else {
            // In landscape the logo is held by its right edge, 25 points in from the window's, so
            // its width does not matter. With a window height of 320 and a logo height of 100 its
            // centre lies at 187.5.
            logo->setAnchorPoint({1, 0.5f});
            logo->setPosition(w - 25, h / 2 + 0.275f * logo->contentSize().height);
        }
        // The logo's own scale is kept as the base, so each pulse ends exactly where it began and
        // nothing drifts.
        float sx = logo->scaleX(), sy = logo->scaleY();
        logo->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kPulseSeconds, 0.95f * sx, 0.9f * sy),
                                                               ScaleTo::create(kPulseSeconds, sx, sy))));
        addChild(logo, kTagLogo, kTagLogo);
    }
}

namespace {
// A two-state switch of two pictures shown untinted in both states: state 0 is on.
Ptr<MenuItemToggle> createSwitch(const char* onPicture, const char* offPicture, bool on,
                                 std::function<void(Node*)> handler)
{
    Ptr<MenuItemImage> onItem = MenuItemImage::create(onPicture, onPicture, nullptr);
    Ptr<MenuItemImage> offItem = MenuItemImage::create(offPicture, offPicture, nullptr);
    // A switch needs both pictures; without one there is no switch and the icon row closes up.
    if (!onItem || !offItem) return nullptr;
    Ptr<MenuItemToggle> toggle = MenuItemToggle::create({onItem, offItem}, std::move(handler));
    toggle->setSelectedIndex(on ? kSwitchOn : kSwitchOff);
    return toggle;
}
}  // namespace

void TitleLayer::buildIcons()
{
    Size win = Director::instance().visibleSize();
    Ptr<TitleLayer> self(this);
    // The handlers hold a plain pointer to the layer. A counted one would let the layer and the
    // menu it owns keep each other alive.
    auto call = [this](void (TitleLayer::*handler)(Node*)) {
        return [this, handler](Node* sender) { (this->*handler)(sender); };
    };

    // The sound switch shows its pictures untinted in both states.
    Ptr<MenuItemImage> on = MenuItemImage::create("title_icon_speaker_on.png", "title_icon_speaker_on.png", nullptr);
    Ptr<MenuItemImage> off = MenuItemImage::create("title_icon_speaker_off.png", "title_icon_speaker_off.png", nullptr);
    Ptr<MenuItemToggle> sound;
    if (on && off) {
        sound = MenuItemToggle::create({on, off}, call(&TitleLayer::soundTouched));
        sound->setSelectedIndex(PrivateUserDefault::getSound() ? kSoundOn : kSoundOff);
        sound->setTag(kTagSound);
    }
    Ptr<MenuItemToggle> notification =
        createSwitch("title_icon_notice_on.png", "title_icon_notice_off.png", PrivateUserDefault::getNotification(),
                     call(&TitleLayer::notificationTouched));
    if (notification) notification->setTag(kTagNotification);
    // State 0 stands for Japanese here, so the picture shows the language in use, not the one a
    // touch would choose.
    Ptr<MenuItemToggle> language = createSwitch("title_icon_language_ja.png", "title_icon_language_en.png",
                                                !Language::isEnglish(), call(&TitleLayer::languageTouched));
    if (language) language->setTag(kTagLanguage);
    Ptr<MenuItemImage> share = MenuItemImage::create("icon_share.png", "", call(&TitleLayer::twitterTouched));
    if (share) share->setTag(kTagShare);
    Ptr<MenuItemImage> more =
        MenuItemImage::create("title_icon_moreapps.png", "", call(&TitleLayer::moreAppsIconTouched));
    if (more) more->setTag(kTagMoreApps);

    std::vector<Ptr<MenuItem>> items;
    // This is the order of the row from left to right; icons that could not be made are left out.
    for (Ptr<MenuItem> item : {Ptr<MenuItem>(sound), Ptr<MenuItem>(share), Ptr<MenuItem>(more),
                               Ptr<MenuItem>(notification), Ptr<MenuItem>(language)})
        if (item) items.push_back(item);
    Ptr<Menu> menu = Menu::create(items);
    if (!menu) return;
    menu->alignItemsHorizontallyWithPadding(kIconGap);
    float iconWidth = share ? share->contentSize().width : 0;
    float switchHeight = sound ? sound->contentSize().height : 0;
    int n = static_cast<int>(items.size());
    // Puts the row's left edge one gap from the window's, taking every icon to be as wide as the
    // share icon. Five icons 40 wide make a row of 240, so its middle goes to 240 / 2 + 10 = 130.
    menu->setPosition(((iconWidth + kIconGap) * n - kIconGap) / 2 + kIconGap,
                      win.height - switchHeight / 2 - kIconRowBelowTop);
    // The tag matters later: setAmoadButton finds the menu through it.
    addChild(menu, kTagMenu, kTagMenu);
}

void TitleLayer::onEnter()
{
    Layer::onEnter();
    NativeInterface::showAd(true);
    NativeInterface::showGenuineAd(0);
    NativeInterface::showIconAd(1);
    setAmoadButton(true, 0);
    // Reads the flag and clears it in one go, so only the entry right after a language change
    // skips the music and the next one starts it again.
    if (!std::exchange(redrawnForLanguage, false)) CommonFunction::myBackgroundMusicPlayWithFile(kTitleMusic, true);
}

bool TitleLayer::onTouchBegan(const Touch&)
{
    startTouched();
    return true;
}

void TitleLayer::onBackKey()
{
    // Asks the platform for its exit ad and does not change the scene here.
    NativeInterface::showExitAd();
}

void TitleLayer::startTouched()
{
    AudioEngine::shared().stopMusic();
    CommonFunction::myEffectPlayWithFile("SE_Button_3.mp3");
    NativeInterface::reportFlurryWithEvent("T_GAME_START");
    gameStart(kGameModeNormal);
}

void TitleLayer::gameStart(int mode)
{
    Director::instance().replaceScene(HelloWorld::sceneWithGameMode(mode), kStartFadeSeconds);
}

void TitleLayer::soundTouched(Node* sender)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    // The toggle has changed over by the time its handler runs, so the index is the new state, not
    // the one touched.
    if (toggle->selectedIndex() == kSoundOn) {
        PrivateUserDefault::setSound(true);
        CommonFunction::myBackgroundMusicPlayWithFile(kTitleMusic, true);
    } else {
        PrivateUserDefault::setSound(false);
        AudioEngine::shared().stopMusic();
    }
}

void TitleLayer::notificationTouched(Node* sender)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    PrivateUserDefault::setNotification(toggle->selectedIndex() == kSwitchOn);
}

void TitleLayer::languageTouched(Node* sender)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    // The choice comes first, since both apply calls below ask Language which one is current.
    Language::choose(toggle->selectedIndex() == kSwitchOn ? Language::Code::Japanese : Language::Code::English);
    LanguageFaces::apply();
    LanguagePictures::apply();
    // Set before the new title enters, because its onEnter is what reads the flag. The scene is
    // built after the faces and pictures are in place, so its sprites show the new language.
    redrawnForLanguage = true;
    Director::instance().replaceScene(TitleLayer::scene());
}

void TitleLayer::moreAppsIconTouched(Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    NativeInterface::showAppliPromotion();
    NativeInterface::reportFlurryWithEvent("T_RECOMMEND_ICON");
}

void TitleLayer::twitterTouched(Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    NativeInterface::reportFlurryWithEvent("T_TWITTER");
    NativeInterface::launchTwitter(1, PrivateUserDefault::getTotalSales(), "m", "");
}

void TitleLayer::rankingTouched(Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    NativeInterface::leaderBoard();
    NativeInterface::showOptionalAdRank();
}

void TitleLayer::helpTouched(Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    // A second touch while the overlay is up adds no second one; the ads below are hidden either
    // way.
    if (!getChildByTag(kTagHelpLayer))
        if (Ptr<HelpLayer> help = HelpLayer::create()) addChild(help, kTagHelpLayer, kTagHelpLayer);
    NativeInterface::showIconAd(0);
    setAmoadButton(false, 0);
}

void TitleLayer::setAmoadButton(bool show, int index)
{
    Node* menu = getChildByTag(kTagMenu);
    Node* icon = menu ? menu->getChildByTag(kTagMoreApps) : nullptr;
    Size win = Director::instance().visibleSize();
    // Without the icon or a window size there is nothing to measure, and the platform is not
    // called at all, not even to hide the button.
    if (!icon || win.width <= 0 || win.height <= 0) return;
    Rect box = icon->boundingBox();
    // The icon's box is relative to the menu, so the menu's position is added to get window
    // points.
    float left = box.minX() + menu->position().x;
    // Measured upwards from the bottom edge, as all positions here are.
    float top = box.maxY() + menu->position().y;
    // The box goes out as fractions of the window, whatever its size in points. In a 320 by 480
    // window, a 40 by 40 icon centred on a menu at (130, 400) gives left 110 / 320 = 0.34375 and
    // top 420 / 480 = 0.875.
    NativeInterface::setAmoadButton(index, show, left / win.width, top / win.height, box.size.width / win.width,
                                    box.size.height / win.height);
}
