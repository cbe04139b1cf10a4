/*
 * Runs the screen where a full set of items is put together, priced, rated and put on sale. init
 * builds the pieces from the top down, and from then on the stand reports changes through the
 * callbacks given in the constructor, which refresh the sale button, the price and the stars. A
 * finished touch first looks for a placed item to take off, and a short one is also passed to the
 * lists. A sale runs from touchedSale, which stores the set and asks, through touchedSale2, which
 * warns when a sale is already stored, to menuSaleOKCallback, which starts the clock and returns
 * to the main screen.
 */
#include "shop/StoreSetOnigiriLayer.h"

#include <algorithm>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "common/GameConstants.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertHandler.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/KitConstants.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "workplace/SaleClock.h"
#include "workplace/SetPricing.h"

using namespace engine;
using namespace StoreSetOnigiriLayerTags;

namespace {
const char* const kBackground = "shop_sell_back_1_b.png";
const char* const kTitle = "title_shop_4.png";
const char* const kBackButton = "tmp_btn_back.png";
const char* const kSaleButton = "shop_btn_sell.png";
const char* const kToRecommend = "study_btn_reco.png";
const char* const kToItems = "study_btn_reco_2.png";

const char* const kWarningTitle = CodeTexts::marked("※売り上げが入りません※");
const char* const kWarningMessage = CodeTexts::marked("現在の販売を\nキャンセルして\n新しく販売しますか？");
const char* const kYes = CodeTexts::marked("はい");
const char* const kNo = CodeTexts::marked("いいえ");
// The window picture of the sale confirmation.

constexpr float kMargin = 4;
constexpr float kSwitchScale = 0.75f;
}  // namespace

Ptr<StoreSetOnigiriLayer> StoreSetOnigiriLayer::create()
{
    return makeObject<StoreSetOnigiriLayer>();
}

// The second callback works out the price from the stand again and shows zero stars when the stand
// passes false. It uses panel_, which is constructed after stand_, so it must not run while stand_
// is still being constructed.
StoreSetOnigiriLayer::StoreSetOnigiriLayer()
    : stand_(*this, {[this] { updateSaleButton(); },
                     [this](bool rated) {
                         setPrice(getPrice());
                         setStar(rated ? getStar() : 0);
                     }}),
      panel_(*this),
      lists_(*this)
{
}

bool StoreSetOnigiriLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    setContentSize(win);

    if (Ptr<Sprite> back = Sprite::createWithFrameName(kBackground)) {
        Size s = back->contentSize();
        // Each axis is stretched on its own to fill the window: a picture 640 wide in a window 320
        // wide gets 0.5. An empty picture keeps scale 1 instead of dividing by zero.
        back->setScaleX(s.width > 0 ? win.width / s.width : 1);
        back->setScaleY(s.height > 0 ? win.height / s.height : 1);
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back, kTagBackground, kTagBackground);
    }
    // The order matters: the stand needs the height left under the title, and buildButtons finds
    // the title and the frame by tag, using fallback places when they are absent.
    stand_.build(win, buildTitle(win));
    panel_.build(win);
    buildButtons(win);
    stand_.restoreWorkSet();
    // Must follow buildButtons, since the sale button is found by tag. These three calls also give
    // the screen its first state when no set was restored.
    updateSaleButton();
    setPrice(getPrice());
    setStar(getStar());
    lists_.build(win);
    setTouchMode(0, true);
    setTouchEnabled(true);
    return true;
}

// With a window 480 high and a title 40 high, top starts at 476, the title is centred at 456 and
// 432 is returned. Without the picture the result stays 476.
float StoreSetOnigiriLayer::buildTitle(Size win)
{
    float top = win.height - kMargin;
    Ptr<Sprite> title = Sprite::createWithFrameName(kTitle);
    if (title) {
        title->setPosition(win.width / 2, top - title->contentSize().height / 2);
        addChild(title, kTagTitle, kTagTitle);
        top -= title->contentSize().height + kMargin;
    }
    return top;
}

void StoreSetOnigiriLayer::buildButtons(Size win)
{
    Node* title = getChildByTag(kTagTitle);
    // A missing title is replaced by a strip 48 high across the top, so the back button still gets
    // a place.
    Rect titleBox = title ? title->boundingBox() : Rect(0, win.height - 48, win.width, 48);

    if (Ptr<MenuItemImage> back =
            MenuItemImage::create(kBackButton, "", [this](Node* sender) { touchedBack(sender); })) {
        back->setTag(kTagBackButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(back)});
        float w = back->contentSize().width;
        // The button sits just left of the title but keeps the margin from the window's edge. With
        // a width of 40 and a title starting at 30, the larger of 24 and 10 puts its centre at 24.
        menu->setPosition(std::max(kMargin + w / 2, titleBox.minX() - w / 2), titleBox.midY());
        addChild(menu, kTagBackMenu, kTagBackMenu);
        setBackControl(back);
    }

    Node* frame = getChildByTag(kTagFrame);
    if (Ptr<MenuItemImage> sale =
            MenuItemImage::create(kSaleButton, "", [this](Node* sender) { touchedSale(sender); })) {
        sale->setTag(kTagSaleButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(sale)});
        float y = frame ? frame->boundingBox().midY() : win.height / 2;
        float right = frame ? frame->boundingBox().maxX() - kMargin : win.width - kMargin;
        menu->setPosition(right - sale->contentSize().width / 2, y);
        addChild(menu, kTagSaleMenu, kTagSaleMenu);
    }

    // The two list switches share one place on the frame, between the price and the sale button.
    Ptr<MenuItemImage> toRecommend =
        MenuItemImage::create(kToRecommend, "", [this](Node* sender) { changeOrderList(sender); });
    Ptr<MenuItemImage> toItems = MenuItemImage::create(kToItems, "", [this](Node* sender) { changeOrderList(sender); });
    if (toRecommend && toItems) {
        toRecommend->setTag(kTagToRecommendButton);
        toItems->setTag(kTagToItemsButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(toRecommend), Ptr<MenuItem>(toItems)});
        Size s = toRecommend->contentSize();
        // Both switches lie on the same point of one menu, so at most one of them should be
        // visible at a time.
        for (MenuItem* item : {static_cast<MenuItem*>(toRecommend.get()), static_cast<MenuItem*>(toItems.get())}) {
            item->setScale(kSwitchScale);
            item->setPosition(0, 0);
        }
        Node* saleMenu = getChildByTag(kTagSaleMenu);
        Node* sale = saleMenu ? saleMenu->getChildByTag(kTagSaleButton) : nullptr;
        float saleLeft = sale ? saleMenu->position().x - sale->contentSize().width / 2 : win.width - kMargin;
        // The switch is centred between the boxes and the sale button: edges at 200 and 260 give
        // 230. Without a frame the left edge is set one scaled switch width before the sale
        // button, so the switch ends exactly where that button begins.
        float boxesRight = frame ? frame->boundingBox().minX() + win.width * SetBuilderPanel::kBoxWidthShare
                                 : saleLeft - s.width * kSwitchScale;
        float y = frame ? frame->boundingBox().midY() : titleBox.minY() - kMargin - s.height * kSwitchScale / 2;
        menu->setPosition((boxesRight + saleLeft) / 2, y);
        // Read once while building, so an unlock made later does not show the switch on a builder
        // that is already open.
        toRecommend->setVisible(
            PrivateUserDefault::getFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch)) != 0);
        toItems->setVisible(false);
        addChild(menu, kTagSwitchMenu, kTagSwitchMenu);
    }
}

void StoreSetOnigiriLayer::update(float)
{
    createTutorial();
}

void StoreSetOnigiriLayer::updateSaleButton()
{
    Node* menu = getChildByTag(kTagSaleMenu);
    auto* button = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(kTagSaleButton)) : nullptr;
    // Enabled for exactly a full set, and disabled again as soon as an item is taken off.
    if (button) button->setEnabled(static_cast<int>(stand_.placedSprites().size()) == GameConstants::kSetSize);
}

// Checks the count again, whatever the button's state. The set, its price and its rating are
// stored before the question is asked, so answering no leaves them stored.
void StoreSetOnigiriLayer::touchedSale(Node*)
{
    std::vector<int> items = placedItems();
    if (static_cast<int>(items.size()) != GameConstants::kSetSize) return;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    // Stored slots count from 1 and the vector from 0, so slot 1 takes items[0].
    for (int i = 1; i <= GameConstants::kSetSize; ++i) PrivateUserDefault::setStoreWorkOnigiriNo(i, items[i - 1]);
    PrivateUserDefault::setStoreWorkOnigiriPrice(getPrice());
    PrivateUserDefault::setStoreWorkOnigiriPopularity(getStar());
    // Reads the stored numbers back and stops without a window if a slot holds no positive item
    // number.
    for (int i = 1; i <= GameConstants::kSetSize; ++i)
        if (PrivateUserDefault::getStoreWorkOnigiriNo(i) <= 0) return;
    AlertLayerSales::create("", this, KitConstants::kWindowStyle, CodeTexts::shown(kYes),
                            alertHandler(this, &StoreSetOnigiriLayer::touchedSale2), CodeTexts::shown(kNo),
                            alertHandler(this, &StoreSetOnigiriLayer::menuSaleCancelCallback));
}

// With no sale stored it goes straight on to the start. Otherwise a second window must be answered
// with yes, since the new sale replaces the current one.
void StoreSetOnigiriLayer::touchedSale2(Node*)
{
    if (!SaleClock::hasSale()) {
        menuSaleOKCallback(this);
        return;
    }
    AlertLayerExclamation::create(CodeTexts::shown(kWarningTitle), CodeTexts::shown(kWarningMessage), this,
                                  KitConstants::kWarningWindowStyle, CodeTexts::shown(kYes),
                                  alertHandler(this, &StoreSetOnigiriLayer::menuSaleOKCallback), CodeTexts::shown(kNo),
                                  alertHandler(this, &StoreSetOnigiriLayer::menuSaleCancelCallback));
}

void StoreSetOnigiriLayer::menuSaleOKCallback(Node*)
{
    Ptr<StoreSetOnigiriLayer> keep(this);
    // The sale is started before the main screen is asked for, so that screen is created with the
    // sale already under way.
    SaleClock::startSale(placedItems(), Director::instance().wallClock().now());
    showMainScreen(true);
}

// Answering no to either window changes nothing here: the builder stays open with its stand as it
// was.
void StoreSetOnigiriLayer::menuSaleCancelCallback(Node*) {}

void StoreSetOnigiriLayer::touchedBack(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    showMainScreen(false);
}

void StoreSetOnigiriLayer::showMainScreen(bool saleStarted)
{
    // Holds a reference until the end, because leaving the parent may release the last other one.
    Ptr<StoreSetOnigiriLayer> keep(this);
    StoreLayer* tab = nullptr;
    for (Node* n = parent(); n && !tab; n = n->parent()) tab = dynamic_cast<StoreLayer*>(n);
    // Without its tab the builder simply leaves; a tab that cannot build the main screen keeps it.
    if (tab && !tab->createNextLayer(StoreLayer::kTagStoreMainLayer)) return;
    // The star show needs a sale just started, the star function unlocked, a main screen to play
    // on and a rating above zero. The rating is the one touchedSale stored.
    if (tab && saleStarted && PrivateUserDefault::getFunctionStar() == PrivateUserDefault::kUnlocked) {
        int rating = PrivateUserDefault::getStoreWorkOnigiriPopularity();
        if (StoreMainLayer* main = tab->getStoreMainLayer(); main && rating > 0) main->showStarAnimation(rating);
    }
    removeFromParent();
}

bool StoreSetOnigiriLayer::onTouchBegan(const Touch& touch)
{
    touchStart_ = touch.location;
    touchTravel_ = 0;
    return true;
}

void StoreSetOnigiriLayer::onTouchMoved(const Touch& touch)
{
    // Adds up the path and not the distance from the start: a finger that goes 30 out and 30 back
    // counts 60, so such a drag is not taken for a tap.
    touchTravel_ += touch.location.distance(touch.previous);
}

void StoreSetOnigiriLayer::onTouchEnded(const Touch& touch)
{
    // Keeps the builder alive through the calls below, as its fields are still written after them.
    Ptr<StoreSetOnigiriLayer> keep(this);
    Point end = touch.location;

    // A touch that ends on a placed item or its ✕ takes that item off (the one drawn on top where
    // two overlap), however far the finger went.
    for (int i = static_cast<int>(placedSprites().size()) - 1; i >= 0; --i) {
        const OnigiriSprite* item = placedSprites()[i].get();
        const Node* badge = item->getChildByTag(StoreSetOnigiriLayerTags::kTagCancelBadge);
        if (item->worldBoundingBox().contains(end) || (badge && badge->worldBoundingBox().contains(end))) {
            CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
            stand_.remove(i);
            // One touch takes off one item at most. Going on would also use indices from before
            // the removal.
            break;
        }
    }

    // The last step to the end point is not part of touchTravel_, so it is tested on its own. With
    // a slop of 10, a travel of 6 and a last step of 8 still pass as a tap.
    bool tap = end.distance(touch.previous) <= TapTracker::kTapSlop && touchTravel_ <= TapTracker::kTapSlop;
    if (tap) lists_.tapAt(end);
    touchStart_ = Point{};
    touchTravel_ = 0;
    lists_.forgetTouch();
}
