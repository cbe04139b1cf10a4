/*
 * Builds the shop floor, drives it frame by frame and pays out a sale. Whether a set is on the
 * counter is read once, in init, and decides what is built: counter, guests and collect button, or
 * just a button to make a set. A change of set therefore needs a new screen, not a refresh. The
 * shop tab calls update, while the guests run on a schedule of their own. A collection passes
 * through touchedCollect, scheduleCollect and menuOKCollect, and ends with a fresh main screen in
 * place of this one.
 */
#include "shop/StoreMainLayer.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/store/StoreTransaction.h"
#include "kit/AlertHandler.h"
#include "kit/GameShell.h"
#include "kit/LockedHint.h"
#include "objectives/ObjectiveHandler.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "shop/ShopPictures.h"
#include "shop/StoreLayer.h"
#include "tutorial/TutorialArming.h"
#include "workplace/ResultLayer.h"
#include "workplace/SaleClock.h"

using engine::Point;
using engine::Ptr;
using engine::Size;
using ShopPictures::button;
using ShopPictures::numbered;
using ShopPictures::sprite;
using namespace StoreMainLayerTags;

namespace {

constexpr float kTimerFontSize = 18;
constexpr float kStaffTimerFontSize = 12;
constexpr float kHomeSignTilt = 20;
// The sale timer and the sold-out sign show on the wall's sale board.
constexpr float kBoardShare = 0.67f;
// Marks a running hop, so that touchedOnigiri can tell that an item is already in the air.
constexpr int kHopActionTag = 7;
constexpr float kHopTime = 0.15f, kHopHeight = 20;
constexpr int kCoinParticlesPerLevel = 20;
constexpr float kRegisterFrameTime = 0.1f;

const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];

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
    // The first slot alone decides whether a set is on sale. This must be known before
    // buildButtons, which chooses its lower button by it.
    setInShop_ = PrivateUserDefault::getStoreOnigiriNo(1) > 0;
    buildSigns(win);
    buildButtons(win);
    if (setInShop_) {
        counter_.build(
            win, {[this](engine::Node* s) { touchedOnigiri(s); }, [this](engine::Node* s) { touchedMakeRiceBall(s); },
                  [this](engine::Node* s) { touchedCollect(s); }});
        guests_.build();
    }
    // Run once here so that the screen opens in its current state and does not wait for the first
    // frame. The signs and labels have to exist by now.
    updateStaff(0, true);
    updateSale(0, true);
    schedule([this](float dt) { updateGuest(dt); }, 0, kGuestKey);
    return true;
}

// Stacks the signs downwards from the top bar, with y as the running edge. A name 40 high has its
// centre 24 below the bar and its lower edge at 44; a level sign 20 high then has its centre at
// 56. If the name's picture is missing, the level sign moves up into its place.
void StoreMainLayer::buildSigns(Size win)
{
    const int level = PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kShopExpansion));
    float y = win.height - GameShell::kTopBarHeight;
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
    // The sold-out sign and the sale timer share one spot on the board, so both start hidden and
    // only one should be shown at a time.
    if (Ptr<engine::Sprite> soldOut = sprite("title_shop_6.png")) {
        soldOut->setPosition(win.width / 2, win.height * kBoardShare);
        soldOut->setVisible(false);
        addChild(soldOut, kTagSoldOut, kTagSoldOut);
    }
    // The text is an unfilled pattern, which is another reason for the label to start hidden.
    Ptr<engine::Label> timer = engine::Label::create("%02d:%02d:%02d", kFont, kTimerFontSize);
    timer->setPosition(win.width / 2, win.height * kBoardShare);
    timer->setColor({0, 0, 0});
    timer->setVisible(false);
    addChild(timer, kTagTimer, kTagTimer);
}

void StoreMainLayer::buildButtons(Size win)
{
    Ptr<engine::Menu> menu = engine::Menu::create();
    // With the menu at the origin, an item's position is also a position in this layer. The keys
    // below are children of the layer and copy their button's position, so moving the menu would
    // part them from the buttons.
    menu->setPosition(0, 0);
    addChild(menu, kTagMenu, kTagMenu);
    const float row = win.height - GameShell::kTopBarHeight - 40;

    if (Ptr<engine::MenuItemSprite> invest = button("shop_up.png", [this](engine::Node* s) { touchedExtension(s); })) {
        invest->setPosition(win.width * 0.15f, row);
        menu->addChild(invest, kTagInvestButton, kTagInvestButton);
        // A locked button stays visible but disabled, with the key drawn over it. The key is built
        // even when unlocked, only hidden.
        const bool locked = PrivateUserDefault::getFunctionStoreInvest() == 0;
        invest->setEnabled(!locked);
        LockedHint::addUnder(invest.get(), TutorialArming::lockedHint(TutorialArming::LockedFunction::kShopInvest));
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
        LockedHint::addUnder(staff.get(), TutorialArming::lockedHint(TutorialArming::LockedFunction::kShopStaff));
        if (Ptr<engine::Sprite> key = sprite("tmp_btn_key_2.png")) {
            key->setPosition(staff->position());
            key->setVisible(locked);
            addChild(key, kTagStaffKey, kTagStaffKey);
        }
        // Half the button's height places both signs: for a button 60 high, the timer is centred
        // 38 below the row and the home sign 15 below it.
        const float half = staff->contentSize().height / 2;
        Ptr<engine::Label> timer = engine::Label::create("%02d:%02d:%02d", kFont, kStaffTimerFontSize);
        timer->setPosition(staff->position().x, row - half - 8);
        timer->setColor({0, 0, 0});
        timer->setVisible(false);
        addChild(timer, kTagStaffTimer, kTagStaffTimer);
        if (Ptr<engine::Sprite> home = sprite("tmp_staff_home.png")) {
            // At the button's lower left, clear of the shop's name above.
            home->setPosition(staff->position().x - staff->contentSize().width / 2, row - half / 2);
            home->setRotation(kHomeSignTilt);
            home->setVisible(false);
            addChild(home, kTagStaffHome, kTagStaffHome);
        }
    }

    // The lower buttons stand on top of the advert and the tab bar, so their heights are added
    // first.
    const float bottom = CommonFunction::getAdHeight() + GameShell::kTabBarHeight;
    auto make = [this](engine::Node* s) { touchedMakeRiceBall(s); };
    if (!setInShop_) {
        if (Ptr<engine::MenuItemSprite> b = button("shop_btn_make_1.png", make)) {
            b->setPosition(win.width / 2, bottom + b->contentSize().height / 2 + 24);
            menu->addChild(b, kTagMakeButton, kTagMakeButton);
        }
        // Without a set there is nothing to collect, so the collect button is not created. Code
        // that looks for it must expect null.
        return;
    }
    if (Ptr<engine::MenuItemSprite> collect =
            button("shop_btn_get.png", [this](engine::Node* s) { touchedCollect(s); })) {
        collect->setPosition(win.width / 2, bottom + collect->contentSize().height / 2 + 8);
        // Built in advance but hidden, as a set on the counter does not yet mean that there is
        // something to collect.
        collect->setVisible(false);
        menu->addChild(collect, kTagCollectButton, kTagCollectButton);
    }
}

// --- per frame -------------------------------------------------------------------------------

void StoreMainLayer::update(float dt)
{
    Ptr<StoreMainLayer> self(this);  // a step may switch screens
    createTutorial();
    // The tutorial may have moved the player to another screen. This one then has no parent and
    // must not go on drawing staff and sale, though self still keeps the object alive.
    if (!parent()) return;
    updateStaff(dt, false);
    updateSale(dt, false);
}

// Neither argument is used, here or in updateStaff: the counter and the staff corner are not told
// how much time has passed.
void StoreMainLayer::updateSale(float, bool)
{
    counter_.showSaleState();
}

// The guests get the sale's remaining time along with the frame time. Without a set they were
// never built, hence the test.
void StoreMainLayer::updateGuest(float dt)
{
    if (setInShop_) guests_.update(dt, SaleClock::getTimerSale(now()));
}

void StoreMainLayer::updateStaff(float, bool)
{
    staff_.update();
}

// --- buttons ---------------------------------------------------------------------------------

void StoreMainLayer::createNextLayer(int code, bool cleanup)
{
    // When the same kind of screen is asked for, the tab removes this one during the call. Without
    // this reference the object could be destroyed while its method is still running.
    Ptr<StoreMainLayer> self(this);
    auto* tab = dynamic_cast<StoreLayer*>(parent());
    // A refused switch ends here, and this screen stays open and usable.
    if (!tab || !tab->createNextLayer(code)) return;
    // Going from main screen to main screen, the tab has already taken this one out, so there is
    // no parent left to be removed from.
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

// Copies the previous set, with its price and popularity, into the working slots, so that the
// player starts from the last set. This comes before the switch because the builder is created
// inside createNextLayer.
void StoreMainLayer::touchedMakeRiceBall(engine::Node*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    for (int n = 1; n <= GameConstants::kSetSize; ++n)
        PrivateUserDefault::setStoreWorkOnigiriNo(n, PrivateUserDefault::getStorePreviousOnigiriNo(n));
    PrivateUserDefault::setStoreWorkOnigiriPrice(PrivateUserDefault::getStorePreviousOnigiriPrice());
    PrivateUserDefault::setStoreWorkOnigiriPopularity(PrivateUserDefault::getStorePreviousOnigiriPopularity());
    createNextLayer(StoreLayer::kTagStoreSetOnigiriLayer);
}

// The item grows to full size and shrinks back to kItemScale while it rises by 20 and drops by 20,
// in 0.3 seconds altogether. The two moves cancel out, so a finished hop leaves the item where it
// was.
void StoreMainLayer::touchedOnigiri(engine::Node* item)
{
    if (!item || item->getActionByTag(kHopActionTag)) return;  // one hop at a time
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    Ptr<engine::Action> hop = engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(kHopTime, 1.0f),
                                 engine::ScaleTo::create(kHopTime, ShopCounter::kItemScale)),
        engine::Sequence::create(engine::MoveBy::create(kHopTime, {0, kHopHeight}),
                                 engine::EaseBounceOut::create(engine::MoveBy::create(kHopTime, {0, -kHopHeight}))));
    // Without the tag the check at the top would find no action, and quick taps would start
    // overlapping hops.
    hop->setTag(kHopActionTag);
    item->runAction(hop);
}

// Starts the show of a collection; no money is paid yet. The sounds, the register and the coins
// run first, and scheduleCollect follows after kCollectDelay.
void StoreMainLayer::touchedCollect(engine::Node*)
{
    // Both the button and the register collect; only the first tap counts.
    if (collecting_) return;
    collecting_ = true;
    CommonFunction::myEffectPlayWithFile("SE_Button_1.mp3");
    if (engine::MenuItemSprite* regi = ShopPictures::menuItem(*this, kTagMenu, kTagRegister)) {
        CommonFunction::myEffectPlayWithFile("SE_Register.mp3");
        const int level = PrivateUserDefault::getStoreOnigiriLevel();
        // The register switches between its two pictures; at level 2 these are "regi_lv2_1.png"
        // and "regi_lv2_2.png".
        if (Node* look = regi->normalImage())
            look->runAction(
                CommonFunction::createFrameAnimate(std::vector<std::string>{numbered("regi_lv%d_%d.png", level, 1),
                                                                            numbered("regi_lv%d_%d.png", level, 2)},
                                                   kRegisterFrameTime));
        regi->setEnabled(false);
        if (Ptr<engine::ParticleSystem> coins = engine::ParticleSystem::create("particle_coin2.plist")) {
            // The burst grows with the set's level: level 3 throws 60 coins.
            coins->setTotalParticles(level * kCoinParticlesPerLevel);
            coins->setAutoRemoveOnFinish(true);
            coins->setPosition(contentSize().width / 2, contentSize().height / 2);
            addChild(coins, kTagCoinParticle, kTagCoinParticle);
        }
    }
    CommonFunction::myEffectPlayWithFile("SE_Money.mp3");
    if (engine::MenuItemSprite* collect = ShopPictures::menuItem(*this, kTagMenu, kTagCollectButton))
        collect->setEnabled(false);
    scheduleOnce([this](float dt) { scheduleCollect(dt); }, kCollectDelay, kCollectKey);
}

// The takings are only read here, for display. The overlay's handler leads to menuOKCollect, which
// does the paying.
void StoreMainLayer::scheduleCollect(float)
{
    if (ResultLayer::create(SaleClock::takings(), this, alertHandler(this, &StoreMainLayer::menuOKCollect))) return;
    // Without the result overlay the takings are still paid.
    menuOKCollect(this);
}

void StoreMainLayer::menuOKCollect(engine::Node*)
{
    // A second call, or one without a sale, changes nothing and does not switch screens either.
    // This guard is separate from collecting_, which covers only the tap.
    if (collected_ || !SaleClock::hasSale()) return;
    collected_ = true;
    Ptr<StoreMainLayer> self(this);
    // The takings, the day's counters and the cleared counter reach the disk in one commit:
    // a sale is collected once, never twice and never lost.
    std::optional<engine::StoreTransaction> collection(std::in_place);
    // The takings, and the set's numbers below, must be read before finishSale clears the sale.
    Wallet::addMoney(SaleClock::takings());
    if (ObjectiveHandler* objectives = ObjectiveHandler::sharedHandler()) {
        std::vector<int> items;
        for (int n = 1; n <= GameConstants::kSetSize; ++n) items.push_back(PrivateUserDefault::getStoreOnigiriNo(n));
        objectives->updateSalesNumber();
        objectives->updateSalesKinds(items);
    }
    SaleClock::finishSale();
    // Ends the transaction before the switch, so that the new screen is not built while it is
    // still open.
    collection.reset();
    // This screen was built for the sale now finished. Its successor reads the first slot again
    // and builds itself to match.
    createNextLayer(StoreLayer::kTagStoreMainLayer);
}
