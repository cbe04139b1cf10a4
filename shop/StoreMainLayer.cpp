#include "shop/StoreMainLayer.h"

#include <cmath>
#include <cstdio>

#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertHandler.h"
#include "objectives/ObjectiveHandler.h"
#include "save/PrivateUserDefault.h"
#include "save/Wallet.h"
#include "shop/GuestSprite.h"
#include "shop/ResultLayer.h"
#include "shop/SaleClock.h"
#include "shop/StarShow.h"
#include "shop/StoreLayer.h"

using engine::Point;
using engine::Ptr;
using engine::Size;

namespace {

constexpr int kShopExpansion = 1;
constexpr float kTopBarHeight = 44;
constexpr float kTabBarHeight = 60;
constexpr float kTimerFontSize = 18;
constexpr float kStaffTimerFontSize = 12;
constexpr float kHomeSignTilt = 20;
constexpr float kItemScale = 0.8f;
constexpr int kHopActionTag = 7;
constexpr float kHopTime = 0.15f, kHopHeight = 20;
// The guests' walking speeds (points per second) and the counter line they stop at.
constexpr float kGuestSpeeds[StoreMainLayer::kGuestCount] = {50, 60};
constexpr float kCounterLineShare = 0.3125f;
constexpr float kCounterLineGap = 20;
constexpr int kGuestPauseMin = 2, kGuestPauseMax = 5;
constexpr int kBuyDraw = 30;
constexpr float kBuyMinRemaining = 5;
constexpr int kCoinParticlesPerLevel = 20;
constexpr float kRegisterFrameTime = 0.1f;
constexpr int kStaffWorking = 1, kStaffAway = 2;

const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];

std::string numbered(const char* format, int a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}
std::string numbered(const char* format, int a, int b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}
std::string hireFrame(int level, int frame)
{
    return numbered("shop_hire_%d_%d.png", level, frame);
}

Ptr<engine::Sprite> sprite(const std::string& name)
{
    return engine::Sprite::createWithFrameName(name);
}

Ptr<engine::MenuItemSprite> button(const std::string& name, engine::MenuItem::Callback callback)
{
    // Pressed and disabled looks: the picture itself, tinted.
    return engine::MenuItemImage::create(name, "", "", std::move(callback));
}

void stretch(engine::Sprite* s, Size win)
{
    const Size size = s->contentSize();
    s->setPosition(win.width / 2, win.height / 2);
    if (size.width > 0 && size.height > 0) {
        s->setScaleX(win.width / size.width);
        s->setScaleY(win.height / size.height);
    }
}

int64_t now()
{
    return engine::Director::instance().wallClock().now();
}

}  // namespace

Ptr<StoreMainLayer> StoreMainLayer::create()
{
    return engine::makeObject<StoreMainLayer>();
}

bool StoreMainLayer::init()
{
    if (!Layer::init()) return false;
    const Size win = engine::Director::instance().visibleSize();
    setContentSize(win);
    setInShop_ = PrivateUserDefault::getStoreOnigiriNo(1) > 0;
    buildSigns(win);
    buildButtons(win);
    if (setInShop_) {
        buildCounter(win);
        buildGuests(win);
    }
    updateStaff(0, true);
    updateSale(0, true);
    schedule([this](float dt) { updateGuest(dt); }, 0, kGuestKey);
    return true;
}

void StoreMainLayer::buildSigns(Size win)
{
    const int level = PrivateUserDefault::getLevelStore(kShopExpansion);
    float y = win.height - kTopBarHeight;
    if (Ptr<engine::Sprite> name = sprite(numbered("shop_name_%d.png", level))) {
        y -= name->contentSize().height / 2 + 4;
        name->setPosition(win.width / 2, y);
        y -= name->contentSize().height / 2;
        addChild(name, kTagShopName, kTagShopName);
    }
    if (Ptr<engine::Sprite> sign = sprite(numbered("shop_lv_%d.png", level))) {
        y -= sign->contentSize().height / 2 + 2;
        sign->setPosition(win.width / 2, y);
        addChild(sign, kTagLevelSign, kTagLevelSign);
    }
    if (Ptr<engine::Sprite> soldOut = sprite("title_shop_6.png")) {
        soldOut->setPosition(win.width / 2, win.height * 0.62f);
        soldOut->setVisible(false);
        addChild(soldOut, kTagSoldOut, kTagSoldOut);
    }
    Ptr<engine::Label> timer = engine::Label::create("%02d:%02d:%02d", kFont, kTimerFontSize);
    timer->setPosition(win.width / 2, win.height * 0.62f);
    timer->setColor({0, 0, 0});
    timer->setVisible(false);
    addChild(timer, kTagTimer, kTagTimer);
}

void StoreMainLayer::buildButtons(Size win)
{
    Ptr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kTagMenu, kTagMenu);
    const float row = win.height - kTopBarHeight - 40;

    if (Ptr<engine::MenuItemSprite> invest = button("shop_up.png", [this](engine::Node* s) { touchedExtension(s); })) {
        invest->setPosition(win.width * 0.15f, row);
        menu->addChild(invest, kTagInvestButton, kTagInvestButton);
        const bool locked = PrivateUserDefault::getFunctionStoreInvest() == 0;
        invest->setEnabled(!locked);
        if (Ptr<engine::Sprite> key = sprite("tmp_btn_key_2.png")) {
            key->setPosition(invest->position());
            key->setVisible(locked);
            addChild(key, kTagInvestKey, kTagInvestKey);
        }
    }
    if (Ptr<engine::MenuItemSprite> staff = button("shop_staff_2.png", [this](engine::Node* s) { touchedStaff(s); })) {
        staff->setPosition(win.width * 0.85f, row);
        menu->addChild(staff, kTagStaffButton, kTagStaffButton);
        const bool locked = PrivateUserDefault::getFunctionStoreEmployee() == 0;
        staff->setEnabled(!locked);
        if (Ptr<engine::Sprite> key = sprite("tmp_btn_key_2.png")) {
            key->setPosition(staff->position());
            key->setVisible(locked);
            addChild(key, kTagStaffKey, kTagStaffKey);
        }
        const float half = staff->contentSize().height / 2;
        Ptr<engine::Label> timer = engine::Label::create("%02d:%02d:%02d", kFont, kStaffTimerFontSize);
        timer->setPosition(staff->position().x, row - half - 8);
        timer->setColor({0, 0, 0});
        timer->setVisible(false);
        addChild(timer, kTagStaffTimer, kTagStaffTimer);
        if (Ptr<engine::Sprite> home = sprite("tmp_staff_home.png")) {
            home->setPosition(staff->position().x - staff->contentSize().width / 2, row + half / 2);
            home->setRotation(kHomeSignTilt);
            home->setVisible(false);
            addChild(home, kTagStaffHome, kTagStaffHome);
        }
    }

    const float bottom = CommonFunction::getAdHeight() + kTabBarHeight;
    auto make = [this](engine::Node* s) { touchedMakeRiceBall(s); };
    if (!setInShop_) {
        if (Ptr<engine::MenuItemSprite> b = button("shop_btn_make_1.png", make)) {
            b->setPosition(win.width / 2, bottom + b->contentSize().height / 2 + 24);
            menu->addChild(b, kTagMakeButton, kTagMakeButton);
        }
        return;
    }
    if (Ptr<engine::MenuItemSprite> collect =
            button("shop_btn_get.png", [this](engine::Node* s) { touchedCollect(s); })) {
        collect->setPosition(win.width / 2, bottom + collect->contentSize().height / 2 + 8);
        collect->setVisible(false);
        menu->addChild(collect, kTagCollectButton, kTagCollectButton);
    }
}

void StoreMainLayer::buildCounter(Size win)
{
    const int level = PrivateUserDefault::getLevelStore(kShopExpansion);
    if (Ptr<engine::Sprite> wall = sprite(numbered("shop_sell_back_%d_b.png", level))) {
        stretch(wall.get(), win);
        addChild(wall, kTagCounterBack, kTagCounterBack);
    }
    float counterTop = win.height * kCounterLineShare;
    if (Ptr<engine::Sprite> counter = sprite(numbered("shop_sell_back_%d.png", level))) {
        stretch(counter.get(), win);
        counterTop = counter->boundingBox().size.height * kCounterLineShare;
        addChild(counter, kTagCounter, kTagCounter);
    }

    const int staffLevel = PrivateUserDefault::getManageEmployeeSetLevel();
    if (Ptr<engine::Sprite> person = sprite(hireFrame(staffLevel, 1))) {
        person->setPosition(win.width / 2, counterTop + person->contentSize().height / 2 + 20);
        addChild(person, kTagPerson, kTagPerson);
        personAnimation(person.get(), true);
    }

    Ptr<engine::Menu> items = engine::Menu::create();
    items->setPosition(0, 0);
    addChild(items, kTagItemMenu, kTagItemMenu);
    const float itemY = counterTop + 24;
    for (int i = 1; i <= GameConstants::kSetSize; ++i) {
        const int no = PrivateUserDefault::getStoreOnigiriNo(i);
        Ptr<engine::MenuItemSprite> item =
            button(numbered("o_%03d.png", no), [this](engine::Node* s) { touchedOnigiri(s); });
        if (!item) continue;
        const Point at{win.width / 6 * i, itemY};
        item->setPosition(at);
        item->setScale(kItemScale);
        item->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::EaseOut::create(engine::RotateTo::create(0.5f, 2), 2),
                                     engine::EaseInOut::create(engine::RotateTo::create(1.0f, -4), 2),
                                     engine::EaseIn::create(engine::RotateTo::create(0.5f, 0), 2))));
        items->addChild(item, i, i);
        if (Ptr<engine::ParticleSystem> steam = engine::ParticleSystem::create("particle_sozai_yuge.plist")) {
            steam->setPosition(at);
            addChild(steam, kTagSteam, kTagSteam);
        }
    }

    Ptr<engine::Node> menu(getChildByTag(kTagMenu));
    if (Ptr<engine::MenuItemSprite> make =
            button("shop_btn_make_2.png", [this](engine::Node* s) { touchedMakeRiceBall(s); })) {
        make->setPosition(win.width / 2 + 90, counterTop + 110);
        menu->addChild(make, kTagMakeButton, kTagMakeButton);
    }
    const int saleLevel = PrivateUserDefault::getStoreOnigiriLevel();
    if (Ptr<engine::MenuItemSprite> regi =
            button(numbered("regi_lv%d_%d.png", saleLevel, 1), [this](engine::Node* s) { touchedCollect(s); })) {
        regi->setPosition(win.width * 0.18f, counterTop + regi->contentSize().height / 2 + 30);
        regi->setVisible(false);
        menu->addChild(regi, kTagRegister, kTagRegister);
    }
}

void StoreMainLayer::buildGuests(Size win)
{
    for (int k = 0; k < kGuestCount; ++k) {
        Ptr<GuestSprite> g = GuestSprite::createWithType(1);
        if (!g) continue;
        g->setPosition(win.width / 2, -g->contentSize().height);
        waitTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
        g->setMoveAction(GuestSprite::kStateStop);
        addChild(g, kTagGuest + k, kTagGuest + k);
    }
}

engine::MenuItemSprite* StoreMainLayer::menuItem(int tag) const
{
    Node* menu = getChildByTag(kTagMenu);
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

GuestSprite* StoreMainLayer::guest(int k) const
{
    return dynamic_cast<GuestSprite*>(getChildByTag(kTagGuest + k));
}

std::string StoreMainLayer::formatTime(float seconds)
{
    const int h = static_cast<int>(seconds / 3600);
    const int m = static_cast<int>((seconds - 3600.0f * h) / 60);
    const int s = static_cast<int>(seconds - 3600.0f * h - 60.0f * m);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

// --- per frame -------------------------------------------------------------------------------

void StoreMainLayer::update(float dt)
{
    Ptr<StoreMainLayer> self(this);  // a step may switch screens
    createTutorial();
    if (!parent()) return;
    updateStaff(dt, false);
    updateSale(dt, false);
}

// The shop floor's tutorial steps are added by the tutorial; nothing runs here before them.
void StoreMainLayer::createTutorial() {}

void StoreMainLayer::updateSale(float, bool)
{
    const float left = SaleClock::getTimerSale(now());
    auto* timer = dynamic_cast<engine::Label*>(getChildByTag(kTagTimer));
    if (left > 0) {
        // Written before it shows, so the label never shows its bare format.
        if (timer) {
            const std::string text = formatTime(left);
            if (timer->getString() != text) timer->setString(text);
            timer->setVisible(true);
        }
        endSoundPlayed_ = false;
        return;
    }
    if (timer) timer->setVisible(false);
    if (!SaleClock::hasSale()) return;
    if (Node* soldOut = getChildByTag(kTagSoldOut)) soldOut->setVisible(true);
    if (Node* collect = menuItem(kTagCollectButton)) collect->setVisible(true);
    if (Node* regi = menuItem(kTagRegister)) regi->setVisible(true);
    if (Node* make = menuItem(kTagMakeButton)) {
        if (!endSoundPlayed_) {
            CommonFunction::myEffectPlayWithFile("SE_End.mp3");
            endSoundPlayed_ = true;
        }
        make->setVisible(false);
    }
}

void StoreMainLayer::updateStaff(float, bool)
{
    const int64_t t = now();
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    const float left = SaleClock::getTimerEmployee(t);
    const bool working = level >= 1 && left > 0;
    auto* timer = dynamic_cast<engine::Label*>(getChildByTag(kTagStaffTimer));
    if (timer) {
        if (working) {
            const std::string text = formatTime(left);
            if (timer->getString() != text) timer->setString(text);
        }
        timer->setVisible(working);
    }
    if (Node* home = getChildByTag(kTagStaffHome)) home->setVisible(level >= 1 ? !working : staffWentHome_);

    const int pictureNo = working ? kStaffWorking : kStaffAway;
    if (pictureNo != staffPicture_) {
        if (engine::MenuItemSprite* staff = menuItem(kTagStaffButton)) {
            const std::string name = numbered("shop_staff_%d.png", pictureNo);
            staff->setNormalImage(sprite(name));
            staff->setSelectedImage(sprite(name));
            staff->setDisabledImage(sprite(name));
        }
        staffPicture_ = pictureNo;
    }

    if (left <= 0 && SaleClock::settleStaff(t)) {
        staffWentHome_ = true;
        if (Node* home = getChildByTag(kTagStaffHome)) home->setVisible(true);
        if (auto* person = dynamic_cast<engine::Sprite*>(getChildByTag(kTagPerson))) {
            person->stopAllActions();
            personAnimation(person, false);
        }
    }
}

void StoreMainLayer::personAnimation(engine::Sprite* picture, bool first)
{
    if (!picture) return;
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    const std::vector<std::string> blink{hireFrame(level, 1), hireFrame(level, 2)};
    const std::vector<std::string> still{hireFrame(level, 1)};
    auto frames = [](const std::vector<std::string>& names, float delay) {
        return CommonFunction::createFrameAnimate(names, delay);
    };
    if (!first) {
        // The staff leaves; the shopkeeper alone comes back.
        picture->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::DelayTime::create(0.5f),
                                                    engine::FadeIn::create(0.5f)));
    }
    picture->runAction(
        engine::RepeatForever::create(engine::Sequence::create(std::vector<Ptr<engine::FiniteTimeAction>>{
            engine::DelayTime::create(1.0f), frames(blink, 0.25f), frames(still, 1.25f), frames(blink, 0.25f),
            frames(still, 1.25f), engine::FlipX::create(true), frames(still, 1.25f),
            engine::Repeat::create(frames(blink, 0.125f), 2), frames(still, 2.5f), engine::FlipX::create(false),
            frames(still, 2.5f)})));
}

// --- guests ----------------------------------------------------------------------------------

int StoreMainLayer::stateAfterStanding(int draw, float remaining, float guestX, float counterX)
{
    if (draw == kBuyDraw && remaining > kBuyMinRemaining)
        return guestX < counterX ? GuestSprite::kStateRight : GuestSprite::kStateLeft;
    return GuestSprite::kStateDown;
}

void StoreMainLayer::updateGuest(float dt)
{
    if (!setInShop_) return;
    const float remaining = SaleClock::getTimerSale(now());
    for (int k = 0; k < kGuestCount; ++k) stepGuest(k, dt, remaining);
}

void StoreMainLayer::stepGuest(int k, float dt, float remaining)
{
    GuestSprite* g = guest(k);
    Node* counter = getChildByTag(kTagCounter);
    Node* keeper = getChildByTag(kTagPerson);
    if (!g || !counter || !keeper) return;
    const Size win = contentSize();
    const float v = kGuestSpeeds[k];
    const Size size = g->contentSize();
    Point p = g->position();
    const float line = counter->boundingBox().size.height * kCounterLineShare;
    const float bottom = p.y - size.height / 2;

    if (remaining < 0 && g->moveState != GuestSprite::kStateDown) g->setMoveAction(GuestSprite::kStateDown);

    switch (g->moveState) {
        case GuestSprite::kStateStop:
            waitTimer_[k] -= dt;
            if (waitTimer_[k] < 0) {
                waitTimer_[k] = 0;
                const int half = static_cast<int>(size.width / 2);
                const int mid = static_cast<int>(win.width / 2);
                p.x = k == 0 ? CommonFunction::getRandInt(half, mid - half)
                             : CommonFunction::getRandInt(mid + half, static_cast<int>(win.width) - half);
                g->setType(CommonFunction::getRandInt(1, GuestSprite::kTypeCount));
                g->setMoveAction(GuestSprite::kStateUp);
            }
            break;
        case GuestSprite::kStateUp:
            p.y += dt * v;
            if (p.y - size.height / 2 + kCounterLineGap > line) {
                p.y = line - kCounterLineGap + size.height / 2;
                standTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
                g->setMoveAction(GuestSprite::kStateWait);
            }
            break;
        case GuestSprite::kStateDown:
            p.y -= dt * v;
            if (p.y + size.height / 2 < 0) {
                waitTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
                g->setMoveAction(GuestSprite::kStateStop);
            }
            break;
        case GuestSprite::kStateRight:
            p.x += dt * v;
            if (p.x + size.width / 4 > keeper->position().x) {
                p.x = keeper->position().x - size.width / 4;
                g->setMoveAction(GuestSprite::kStateGet);
            }
            break;
        case GuestSprite::kStateLeft:
            p.x -= dt * v;
            if (p.x - size.width / 4 < keeper->position().x) {
                p.x = keeper->position().x + size.width / 4;
                g->setMoveAction(GuestSprite::kStateGet);
            }
            break;
        case GuestSprite::kStateWait:
            standTimer_[k] -= dt;
            if (standTimer_[k] < 0) {
                standTimer_[k] = 0;
                const int draw = CommonFunction::getRandInt(1, kBuyDraw);
                g->setMoveAction(stateAfterStanding(draw, remaining, p.x, counter->position().x));
            }
            break;
        default:
            break;  // buying: the animation walks the guest away by itself
    }
    (void)bottom;
    g->setPosition(p);
}

// --- buttons ---------------------------------------------------------------------------------

void StoreMainLayer::createNextLayer(int code, bool cleanup)
{
    Ptr<StoreMainLayer> self(this);
    auto* tab = dynamic_cast<StoreLayer*>(parent());
    if (!tab || !tab->createNextLayer(code)) return;
    if (parent()) removeFromParent(cleanup);
}

void StoreMainLayer::touchedExtension(engine::Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    createNextLayer(StoreLayer::kTagStoreInvestLayer);
}

void StoreMainLayer::touchedStaff(engine::Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    createNextLayer(StoreLayer::kTagStoreEmployeeLayer);
}

void StoreMainLayer::touchedMakeRiceBall(engine::Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    for (int n = 1; n <= GameConstants::kSetSize; ++n)
        PrivateUserDefault::setStoreWorkOnigiriNo(n, PrivateUserDefault::getStorePreviousOnigiriNo(n));
    PrivateUserDefault::setStoreWorkOnigiriPrice(PrivateUserDefault::getStorePreviousOnigiriPrice());
    PrivateUserDefault::setStoreWorkOnigiriPopularity(PrivateUserDefault::getStorePreviousOnigiriPopularity());
    createNextLayer(StoreLayer::kTagStoreSetOnigiriLayer);
}

void StoreMainLayer::touchedOnigiri(engine::Node* item)
{
    if (!item || item->getActionByTag(kHopActionTag)) return;  // one hop at a time
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    Ptr<engine::Action> hop = engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(kHopTime, 1.0f),
                                 engine::ScaleTo::create(kHopTime, kItemScale)),
        engine::Sequence::create(engine::MoveBy::create(kHopTime, {0, kHopHeight}),
                                 engine::EaseBounceOut::create(engine::MoveBy::create(kHopTime, {0, -kHopHeight}))));
    hop->setTag(kHopActionTag);
    item->runAction(hop);
}

void StoreMainLayer::touchedCollect(engine::Node*)
{
    // Both the button and the register collect; only the first tap counts.
    if (collecting_) return;
    collecting_ = true;
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    if (engine::MenuItemSprite* regi = menuItem(kTagRegister)) {
        CommonFunction::myEffectPlayWithFile("SE_Register.mp3");
        const int level = PrivateUserDefault::getStoreOnigiriLevel();
        if (Node* look = regi->normalImage())
            look->runAction(
                CommonFunction::createFrameAnimate(std::vector<std::string>{numbered("regi_lv%d_%d.png", level, 1),
                                                                            numbered("regi_lv%d_%d.png", level, 2)},
                                                   kRegisterFrameTime));
        regi->setEnabled(false);
        if (Ptr<engine::ParticleSystem> coins = engine::ParticleSystem::create("particle_coin2.plist")) {
            coins->setTotalParticles(level * kCoinParticlesPerLevel);
            coins->setAutoRemoveOnFinish(true);
            coins->setPosition(contentSize().width / 2, contentSize().height / 2);
            addChild(coins, kTagCoinParticle, kTagCoinParticle);
        }
    }
    CommonFunction::myEffectPlayWithFile("SE_Money.mp3");
    if (engine::MenuItemSprite* collect = menuItem(kTagCollectButton)) collect->setEnabled(false);
    scheduleOnce([this](float dt) { scheduleCollect(dt); }, kCollectDelay, kCollectKey);
}

void StoreMainLayer::scheduleCollect(float)
{
    if (ResultLayer::create(SaleClock::takings(), this, alertHandler(this, &StoreMainLayer::menuOKCollect))) return;
    // Without the result overlay the takings are still paid.
    menuOKCollect(this);
}

void StoreMainLayer::menuOKCollect(engine::Node*)
{
    if (collected_ || !SaleClock::hasSale()) return;
    collected_ = true;
    Ptr<StoreMainLayer> self(this);
    Wallet::addMoney(SaleClock::takings());
    if (ObjectiveHandler* objectives = ObjectiveHandler::sharedHandler()) {
        std::vector<int> items;
        for (int n = 1; n <= GameConstants::kSetSize; ++n) items.push_back(PrivateUserDefault::getStoreOnigiriNo(n));
        objectives->updateSalesNumber();
        objectives->updateSalesKinds(items);
    }
    SaleClock::finishSale();
    createNextLayer(StoreLayer::kTagStoreMainLayer);
}

// --- the star show ---------------------------------------------------------------------------

void StoreMainLayer::showStarAnimation(int n)
{
    if (n < 1 || n > StarShow::kMaxStars) return;
    const Size win = contentSize();
    Node* sign = getChildByTag(kTagLevelSign);
    const float signBottom = sign ? sign->position().y - sign->contentSize().height / 2 : win.height * 0.75f;
    for (int i = 0; i < n; ++i) {
        Ptr<engine::Sprite> star = sprite("shop_star.png");
        if (!star) return;
        const float w = star->contentSize().width;
        const float gap = (0.9f * win.width - StarShow::kMaxStars * w) / 6;
        const float step = gap + w;
        star->setPosition(win.width / 2 + (i - (n - 1) / 2.0f) * step, signBottom - star->contentSize().height / 2 - 4);
        star->setOpacity(0);
        removeChildByTag(kTagStar + i);
        addChild(star, kTagStar + i, kTagStar + i);
        starAnimation(kTagStar + i, StarShow::order(i, n), n);
    }
}

void StoreMainLayer::starAnimation(int tag, int order, int n)
{
    Node* star = getChildByTag(tag);
    if (!star) return;
    const StarShow t = StarShow::timing(order, n, SaleClock::getTimerSale(now()));
    Node* timer = getChildByTag(kTagTimer);
    const Point target = timer ? timer->position() : star->position();
    star->runAction(engine::Sequence::create(std::vector<Ptr<engine::FiniteTimeAction>>{
        engine::DelayTime::create(t.delay), engine::FadeIn::create(t.show),
        engine::CallFunc::create([this] { soundStar(); }), engine::DelayTime::create(t.hold),
        engine::Spawn::create(std::vector<Ptr<engine::FiniteTimeAction>>{
            engine::ScaleTo::create(t.fly, 0.1f), engine::FadeOut::create(t.fly), engine::RotateBy::create(t.fly, 540),
            engine::MoveTo::create(t.show, target),
            engine::Sequence::create(engine::DelayTime::create(t.show),
                                     engine::CallFunc::create([this] { soundRemoveStar(); }))}),
        engine::RemoveSelf::create()}));
}

void StoreMainLayer::soundStar()
{
    CommonFunction::myEffectPlayWithFile("SE_Button_5.mp3");
}
void StoreMainLayer::soundRemoveStar()
{
    CommonFunction::myEffectPlayWithFile("SE_Star.mp3");
}
