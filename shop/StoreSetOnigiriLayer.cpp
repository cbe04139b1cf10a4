#include "shop/StoreSetOnigiriLayer.h"

#include <algorithm>

#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "catalogue/RecommendData.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/KitConstants.h"
#include "kit/StarSprite.h"
#include "save/PrivateUserDefault.h"
#include "shop/AlertLayerSales.h"
#include "shop/SaleClock.h"
#include "shop/SetPricing.h"
#include "shop/StandOrder.h"
#include "shop/StoreLayer.h"
#include "shop/StoreListCell.h"
#include "shop/StoreMainLayer.h"

using namespace engine;

namespace {
const char* const kBackground = "shop_sell_back_1_b.png";
const char* const kTitle = "title_shop_4.png";
const char* const kBackButton = "tmp_btn_back.png";
const char* const kStand = "shop_stand.png";
const char* const kStrip = "tmp_back_orange.png";
const char* const kCancelBadge = "shop_cancel.png";
const char* const kFrame = "shop_frame_1.png";
const char* const kQuestionStar = "tmp_star_2_q.png";
const char* const kSaleButton = "shop_btn_sell.png";
const char* const kToRecommend = "study_btn_reco.png";
const char* const kToItems = "study_btn_reco_2.png";
const char* const kListFrame = "tmp_maki_top_1.png";
const char* const kRowPicture = "tmp_maki_in.png";
const char* const kTabBar = "main_btn_back.png";
const char* const kMoneyUnit = "両";

const char* const kWarningTitle = "※売り上げが入りません※";
const char* const kWarningMessage = "現在の販売を\nキャンセルして\n新しく販売しますか？";
const char* const kYes = "はい";
const char* const kNo = "いいえ";
// The window picture of the sale confirmation and of the running-sale warning.
constexpr int kWindowStyle = 1;

constexpr int kStripCount = 5;
constexpr float kMargin = 4;
constexpr float kPlacedScale = 0.75f;
// Placed items stand this far above the bottom of the stand.
constexpr float kSlotLift = 6;
constexpr float kSwitchScale = 0.8f;
constexpr float kBoxFontSize = 14;
// The frame leaves room for the sale button on its right.
constexpr float kFrameWidthShare = 0.7f;

// The movements of a placed item.
constexpr float kRockRightDegrees = 2, kRockLeftDegrees = -4;
constexpr float kRockOutSeconds = 0.5f, kRockSwingSeconds = 1.0f, kRockBackSeconds = 0.5f;
constexpr float kEaseRate = 2;
constexpr float kMakeSeconds = 0.3f;
constexpr float kShiftSeconds = 0.2f;
constexpr float kRemoveSeconds = 0.15f;

constexpr int kStarOn = 1;
constexpr int kMarketResearch = 4;

int recommendCount()
{
    RecommendData* data = RecommendData::sharedRecommendData();
    return data ? data->getCountOfReccomend() : 0;
}
}  // namespace

Ptr<StoreSetOnigiriLayer> StoreSetOnigiriLayer::create()
{
    return makeObject<StoreSetOnigiriLayer>();
}

StoreSetOnigiriLayer::~StoreSetOnigiriLayer()
{
    // The lists hold plain pointers to this screen as their source and delegate.
    for (int tag : {kTagItemList, kTagRecommendList}) {
        if (auto* table = dynamic_cast<TableView*>(getChildByTag(tag))) {
            table->setDataSource(nullptr);
            table->setTableDelegate(nullptr);
        }
    }
}

bool StoreSetOnigiriLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    setContentSize(win);

    if (Ptr<Sprite> back = Sprite::createWithFrameName(kBackground)) {
        Size s = back->contentSize();
        back->setScaleX(s.width > 0 ? win.width / s.width : 1);
        back->setScaleY(s.height > 0 ? win.height / s.height : 1);
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back, kTagBackground, kTagBackground);
    }
    buildStand(win);
    buildFrame(win);
    buildButtons(win);

    // The work set comes back onto the stand, item i in slot i.
    for (int i = 1; i <= GameConstants::kSetSize; ++i) {
        int no = PrivateUserDefault::getStoreWorkOnigiriNo(i);
        if (no <= 0) continue;
        Ptr<OnigiriSprite> item = createPlacedSprite(no);
        if (!item) continue;  // a number without a picture cannot stand
        item->setPosition(slots_[i - 1]);
        addChild(item, kTagPlacedItem, kTagPlacedItem);
        item->runAction(getOnigiriStayAnimation());
        placed_.push_back(item);
    }
    updateSaleButton();
    setPrice(getPrice());
    setStar(getStar());

    buildLists(win);
    setTouchMode(0, true);
    setTouchEnabled(true);
    return true;
}

void StoreSetOnigiriLayer::buildStand(Size win)
{
    float top = win.height - kMargin;
    Ptr<Sprite> title = Sprite::createWithFrameName(kTitle);
    if (title) {
        title->setPosition(win.width / 2, top - title->contentSize().height / 2);
        addChild(title, kTagTitle, kTagTitle);
        top -= title->contentSize().height + kMargin;
    }
    Ptr<Sprite> stand = Sprite::createWithFrameName(kStand);
    float standBottom = top;
    if (stand) {
        Size s = stand->contentSize();
        stand->setPosition(win.width / 2, top - s.height / 2);
        addChild(stand, kTagStand, kTagStand);
        standBottom = top - s.height;
        // Strips across the stand, every other one upside down.
        for (int i = 0; i < kStripCount; ++i) {
            Ptr<Sprite> strip = Sprite::createWithFrameName(kStrip);
            if (!strip) break;
            float h = strip->contentSize().height;
            strip->setFlipY(i % 2 == 1);
            strip->setPosition(s.width / 2, s.height - h / 2 - i * (s.height / kStripCount));
            strip->setOpacity(120);
            stand->addChild(strip);
        }
    }
    slots_.clear();
    for (int i = 1; i <= GameConstants::kSetSize; ++i)
        slots_.push_back(Point{win.width / (GameConstants::kSetSize + 1) * i, standBottom + kSlotLift});
}

void StoreSetOnigiriLayer::buildFrame(Size win)
{
    Node* stand = getChildByTag(kTagStand);
    float top = stand ? stand->boundingBox().minY() - kMargin : win.height / 2;
    Ptr<Sprite> frame = Sprite::createWithFrameName(kFrame);
    if (!frame) return;
    Size f = frame->contentSize();
    float width = win.width * kFrameWidthShare;
    frame->setScaleX(f.width > 0 ? width / f.width : 1);
    frame->setPosition(kMargin + width / 2, top - f.height / 2);
    addChild(frame, kTagFrame, kTagFrame);
    Rect box = frame->boundingBox();

    // The rating box: stars, their caption and the question-mark stars, in the upper half.
    Ptr<Node> starBox = Node::create();
    starBox->setPosition(box.minX(), box.midY() + box.size.height / 4);
    if (Ptr<Label> caption = Label::create("人気", KitConstants::kTextFont, kBoxFontSize)) {
        caption->setColor(Color3{90, 40, 10});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(12, 0);
        starBox->addChild(caption, kTagStarCaption, kTagStarCaption);
    }
    if (Ptr<StarSprite> stars = StarSprite::create(2, 3)) {
        stars->setAnchorPoint({1, 0.5f});
        stars->setPosition(box.size.width - 12, 0);
        starBox->addChild(stars, kTagStarSprite, kTagStarSprite);
    }
    if (Ptr<Sprite> question = Sprite::createWithFrameName(kQuestionStar)) {
        question->setAnchorPoint({1, 0.5f});
        question->setPosition(box.size.width - 12, 0);
        starBox->addChild(question, kTagStarQuestion, kTagStarQuestion);
    }
    starBox->setVisible(PrivateUserDefault::getFunctionStar() == kStarOn);
    addChild(starBox, kTagStarBox, kTagStarBox);

    // The price box, in the lower half.
    Ptr<Node> priceBox = Node::create();
    priceBox->setPosition(box.minX(), box.midY() - box.size.height / 4);
    if (Ptr<Label> caption = Label::create("値段", KitConstants::kTextFont, kBoxFontSize)) {
        caption->setColor(Color3{90, 40, 10});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(12, 0);
        priceBox->addChild(caption, kTagPriceCaption, kTagPriceCaption);
    }
    if (Ptr<Label> price = Label::create("0両", KitConstants::kTextFont, kBoxFontSize, Size{box.size.width / 2, 0},
                                         TextAlignment::Right)) {
        price->setColor(Color3{90, 40, 10});
        price->setAnchorPoint({1, 0.5f});
        price->setPosition(box.size.width - 12, 0);
        priceBox->addChild(price, kTagPriceLabel, kTagPriceLabel);
    }
    addChild(priceBox, kTagPriceBox, kTagPriceBox);
}

void StoreSetOnigiriLayer::buildButtons(Size win)
{
    Node* title = getChildByTag(kTagTitle);
    Rect titleBox = title ? title->boundingBox() : Rect(0, win.height - 48, win.width, 48);

    if (Ptr<MenuItemImage> back =
            MenuItemImage::create(kBackButton, "", [this](Node* sender) { touchedBack(sender); })) {
        back->setTag(kTagBackButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(back)});
        float w = back->contentSize().width;
        menu->setPosition(std::max(kMargin + w / 2, titleBox.minX() - w / 2), titleBox.midY());
        addChild(menu, kTagBackMenu, kTagBackMenu);
    }

    Node* frame = getChildByTag(kTagFrame);
    if (Ptr<MenuItemImage> sale =
            MenuItemImage::create(kSaleButton, "", [this](Node* sender) { touchedSale(sender); })) {
        sale->setTag(kTagSaleButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(sale)});
        float y = frame ? frame->boundingBox().midY() : win.height / 2;
        float x = frame ? (frame->boundingBox().maxX() + win.width) / 2 : win.width - sale->contentSize().width / 2;
        menu->setPosition(x, y);
        addChild(menu, kTagSaleMenu, kTagSaleMenu);
    }

    // The two list switches share one place under the title, at the stand's upper right.
    Ptr<MenuItemImage> toRecommend =
        MenuItemImage::create(kToRecommend, "", [this](Node* sender) { changeOrderList(sender); });
    Ptr<MenuItemImage> toItems = MenuItemImage::create(kToItems, "", [this](Node* sender) { changeOrderList(sender); });
    if (toRecommend && toItems) {
        toRecommend->setTag(kTagToRecommendButton);
        toItems->setTag(kTagToItemsButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(toRecommend), Ptr<MenuItem>(toItems)});
        Size s = toRecommend->contentSize();
        for (MenuItem* item : {static_cast<MenuItem*>(toRecommend.get()), static_cast<MenuItem*>(toItems.get())}) {
            item->setScale(kSwitchScale);
            item->setPosition(0, 0);
        }
        menu->setPosition(win.width - kMargin - s.width * kSwitchScale / 2,
                          titleBox.minY() - kMargin - s.height * kSwitchScale / 2);
        toRecommend->setVisible(PrivateUserDefault::getFunctionStoreInvestItem(kMarketResearch) != 0);
        toItems->setVisible(false);
        addChild(menu, kTagSwitchMenu, kTagSwitchMenu);
    }
}

void StoreSetOnigiriLayer::buildLists(Size win)
{
    Node* frame = getChildByTag(kTagFrame);
    float top = frame ? frame->boundingBox().minY() - kMargin : win.height / 2;
    float bottom = CommonFunction::getAdHeight();
    if (Ptr<Sprite> bar = Sprite::createWithFrameName(kTabBar))
        bottom += bar->contentSize().height * CommonFunction::getButtonScale();

    float frameHeight = 0;
    for (int tag : {kTagListTopFrame, kTagListBottomFrame}) {
        Ptr<Sprite> edge = Sprite::createWithFrameName(kListFrame);
        if (!edge) continue;
        frameHeight = edge->contentSize().height;
        float y = tag == kTagListTopFrame ? top - frameHeight / 2 : bottom + frameHeight / 2;
        edge->setPosition(win.width / 2, y);
        edge->setFlipY(tag == kTagListBottomFrame);
        addChild(edge, tag, tag);
    }
    float listBottom = bottom + frameHeight;
    float listHeight = std::max(0.0f, top - frameHeight - listBottom);

    Ptr<TableView> list = TableView::create(this, Size{win.width, listHeight});
    if (!list) return;
    list->setDirection(ScrollView::Direction::Vertical);
    list->setVerticalFillOrder(TableView::FillOrder::TopDown);
    list->setTableDelegate(this);
    list->setPosition(0, listBottom);
    addChild(list, kTagItemList, kTagItemList);
    list->reloadData();
}

void StoreSetOnigiriLayer::setRecommendList(const Ptr<TableView>& list)
{
    removeChildByTag(kTagRecommendList);
    if (!list) return;
    if (TableView* items = itemList()) list->setPosition(items->position());
    list->setTableDelegate(this);
    list->setVisible(!itemListShown_);
    addChild(list, kTagRecommendList, kTagRecommendList);
}

TableView* StoreSetOnigiriLayer::itemList() const
{
    return dynamic_cast<TableView*>(getChildByTag(kTagItemList));
}

void StoreSetOnigiriLayer::update(float)
{
    createTutorial();
}

void StoreSetOnigiriLayer::createTutorial()
{
    // The tutorial's steps on this screen hook in here; nothing waits on it yet.
}

// --- the stand ------------------------------------------------------------------------------

Point StoreSetOnigiriLayer::slotPosition(int index) const
{
    if (index < 0 || index >= static_cast<int>(slots_.size())) return {};
    return slots_[index];
}

Ptr<OnigiriSprite> StoreSetOnigiriLayer::createPlacedSprite(int no)
{
    Ptr<OnigiriSprite> item = OnigiriSprite::createWithOnigiriID(no);
    if (!item) return nullptr;
    item->setScale(kPlacedScale);
    item->setAnchorPoint({0.5f, 0});
    // The badge fades and shrinks with its item.
    item->setCascadesColor(true);
    if (Ptr<Sprite> badge = Sprite::createWithFrameName(kCancelBadge)) {
        Size s = item->contentSize();
        badge->setPosition(s.width, s.height);
        item->addChild(badge, kTagCancelBadge, kTagCancelBadge);
    }
    return item;
}

std::vector<int> StoreSetOnigiriLayer::placedItems() const
{
    std::vector<int> items;
    for (const auto& item : placed_) items.push_back(item->onigiriID());
    return items;
}

void StoreSetOnigiriLayer::getSortedOnigiriArray(std::vector<Ptr<OnigiriSprite>>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Ptr<OnigiriSprite>& a, const Ptr<OnigiriSprite>& b) {
        return StandOrder::sortOnigiriIndexAsc(a->onigiriID(), b->onigiriID());
    });
}

void StoreSetOnigiriLayer::sortPlaced()
{
    getSortedOnigiriArray(placed_);
}

void StoreSetOnigiriLayer::updateSaleButton()
{
    Node* menu = getChildByTag(kTagSaleMenu);
    auto* button = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(kTagSaleButton)) : nullptr;
    if (button) button->setEnabled(static_cast<int>(placed_.size()) == GameConstants::kSetSize);
}

void StoreSetOnigiriLayer::onigiriTappedByCell(int no)
{
    if (static_cast<int>(placed_.size()) >= GameConstants::kSetSize) return;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    Ptr<OnigiriSprite> item = createPlacedSprite(no);
    if (!item) return;
    addChild(item, kTagPlacedItem, kTagPlacedItem);
    placed_.push_back(item);
    updateSaleButton();
    sortPlaced();

    int k = StandOrder::lastIndexOf(placedItems(), no);
    Size win = Director::instance().visibleSize();
    Point from{slots_[k].x, win.height};
    item->setPosition(from);
    for (int i = 0; i < static_cast<int>(placed_.size()); ++i) {
        OnigiriSprite* each = placed_[i].get();
        each->stopAllActions();
        each->setRotation(0);
        Ptr<Action> move = i == k ? Ptr<Action>(getOnigiriMakeAnimation(from, slots_[i]))
                                  : Ptr<Action>(MoveTo::create(kShiftSeconds, slots_[i]));
        move->setTag(kActionTagMovement);
        each->runAction(move);
    }
}

void StoreSetOnigiriLayer::removeOnigiriByStage(int index, int)
{
    if (index < 0 || index >= static_cast<int>(placed_.size())) return;
    Ptr<OnigiriSprite> gone = placed_[index];
    placed_.erase(placed_.begin() + index);
    gone->stopAllActions();
    gone->runAction(getOnigiriRemoveAnimation());
    sortPlaced();
    updateSaleButton();
    for (int i = 0; i < static_cast<int>(placed_.size()); ++i) {
        placed_[i]->stopAllActions();
        placed_[i]->setRotation(0);
        placed_[i]->runAction(MoveTo::create(kShiftSeconds, slots_[i]));
    }
}

void StoreSetOnigiriLayer::touchedDicision(const std::vector<int>& items)
{
    std::vector<Ptr<OnigiriSprite>> leaving;
    leaving.swap(placed_);
    for (auto& item : leaving) {
        item->stopAllActions();
        item->runAction(getOnigiriRemoveAnimation());
    }
    Size win = Director::instance().visibleSize();
    for (int no : items) {
        if (static_cast<int>(placed_.size()) >= GameConstants::kSetSize) break;
        Ptr<OnigiriSprite> item = createPlacedSprite(no);
        if (!item) continue;
        int slot = static_cast<int>(placed_.size());
        Point from{slots_[slot].x, win.height};
        item->setPosition(from);
        addChild(item, kTagPlacedItem, kTagPlacedItem);
        placed_.push_back(item);
        item->runAction(getOnigiriMakeAnimation(from, slots_[slot]));
    }
    updateSaleButton();
}

// --- movements ------------------------------------------------------------------------------

Ptr<Action> StoreSetOnigiriLayer::getOnigiriStayAnimation()
{
    Ptr<Action> rock = RepeatForever::create(
        Sequence::create(EaseOut::create(RotateTo::create(kRockOutSeconds, kRockRightDegrees), kEaseRate),
                         EaseInOut::create(RotateTo::create(kRockSwingSeconds, kRockLeftDegrees), kEaseRate),
                         EaseIn::create(RotateTo::create(kRockBackSeconds, 0), kEaseRate)));
    rock->setTag(kActionTagMovement);
    return rock;
}

Ptr<FiniteTimeAction> StoreSetOnigiriLayer::getOnigiriMakeAnimation(Point from, Point to)
{
    return Sequence::create(Place::create(from), EaseBounceOut::create(MoveTo::create(kMakeSeconds, to)),
                            CallFuncN::create([this](Node* item) { onigiriMakeAnimEnded(item); }));
}

Ptr<FiniteTimeAction> StoreSetOnigiriLayer::getOnigiriRemoveAnimation()
{
    setPrice(getPrice());
    setStar(0);
    return Sequence::create(Spawn::create(ScaleTo::create(kRemoveSeconds, 0), FadeOut::create(kRemoveSeconds)),
                            RemoveSelf::create());
}

void StoreSetOnigiriLayer::onigiriMakeAnimEnded(Node*)
{
    setPrice(getPrice());
    if (static_cast<int>(placed_.size()) != GameConstants::kSetSize) {
        setStar(0);
        return;
    }
    setStar(getStar());
    for (auto& item : placed_) {
        item->stopAllActions();
        item->runAction(getOnigiriStayAnimation());
    }
}

// --- price and rating -----------------------------------------------------------------------

int StoreSetOnigiriLayer::getPrice() const
{
    return SetPricing::priceOf(placedItems());
}

int StoreSetOnigiriLayer::getStar() const
{
    return SetPricing::starOf(placedItems());
}

Label* StoreSetOnigiriLayer::priceLabel() const
{
    Node* box = getChildByTag(kTagPriceBox);
    return box ? dynamic_cast<Label*>(box->getChildByTag(kTagPriceLabel)) : nullptr;
}

StarSprite* StoreSetOnigiriLayer::starSprite() const
{
    Node* box = getChildByTag(kTagStarBox);
    return box ? dynamic_cast<StarSprite*>(box->getChildByTag(kTagStarSprite)) : nullptr;
}

Node* StoreSetOnigiriLayer::starQuestion() const
{
    Node* box = getChildByTag(kTagStarBox);
    return box ? box->getChildByTag(kTagStarQuestion) : nullptr;
}

void StoreSetOnigiriLayer::setPrice(int price)
{
    if (Label* label = priceLabel())
        label->setString((price == 0 ? std::string("0") : CommonFunction::getFormatCommaString(price)) + kMoneyUnit);
}

void StoreSetOnigiriLayer::setStar(int stars)
{
    StarSprite* sprite = starSprite();
    Node* question = starQuestion();
    if (sprite) {
        sprite->setVisible(stars > 0);
        if (stars > 0) sprite->setPercentage(stars * StarSprite::kPercentPerStar);
    }
    if (question) question->setVisible(stars <= 0);
}

// --- buttons --------------------------------------------------------------------------------

void StoreSetOnigiriLayer::touchedSale(Node*)
{
    std::vector<int> items = placedItems();
    if (static_cast<int>(items.size()) != GameConstants::kSetSize) return;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    for (int i = 1; i <= GameConstants::kSetSize; ++i) PrivateUserDefault::setStoreWorkOnigiriNo(i, items[i - 1]);
    PrivateUserDefault::setStoreWorkOnigiriPrice(getPrice());
    PrivateUserDefault::setStoreWorkOnigiriPopularity(getStar());
    for (int i = 1; i <= GameConstants::kSetSize; ++i)
        if (PrivateUserDefault::getStoreWorkOnigiriNo(i) <= 0) return;
    AlertLayerSales::create("", this, kWindowStyle, kYes, alertHandler(this, &StoreSetOnigiriLayer::touchedSale2), kNo,
                            alertHandler(this, &StoreSetOnigiriLayer::menuSaleCancelCallback));
}

void StoreSetOnigiriLayer::touchedSale2(Node*)
{
    if (!SaleClock::hasSale()) {
        menuSaleOKCallback(this);
        return;
    }
    AlertLayerExclamation::create(kWarningTitle, kWarningMessage, this, kWindowStyle, kYes,
                                  alertHandler(this, &StoreSetOnigiriLayer::menuSaleOKCallback), kNo,
                                  alertHandler(this, &StoreSetOnigiriLayer::menuSaleCancelCallback));
}

void StoreSetOnigiriLayer::menuSaleOKCallback(Node*)
{
    Ptr<StoreSetOnigiriLayer> keep(this);
    SaleClock::startSale(placedItems(), Director::instance().wallClock().now());
    showMainScreen(true);
}

void StoreSetOnigiriLayer::menuSaleCancelCallback(Node*) {}

void StoreSetOnigiriLayer::touchedBack(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    showMainScreen(false);
}

void StoreSetOnigiriLayer::showMainScreen(bool saleStarted)
{
    Ptr<StoreSetOnigiriLayer> keep(this);
    StoreLayer* tab = nullptr;
    for (Node* n = parent(); n && !tab; n = n->parent()) tab = dynamic_cast<StoreLayer*>(n);
    // Without its tab the builder simply leaves; a tab that cannot build the main screen keeps it.
    if (tab && !tab->createNextLayer(StoreLayer::kTagStoreMainLayer)) return;
    if (tab && saleStarted && PrivateUserDefault::getFunctionStar() == kStarOn) {
        int rating = PrivateUserDefault::getStoreWorkOnigiriPopularity();
        if (StoreMainLayer* main = tab->getStoreMainLayer(); main && rating > 0) main->showStarAnimation(rating);
    }
    removeFromParent();
}

void StoreSetOnigiriLayer::changeOrderList(Node*)
{
    bool toRecommend = itemListShown_;
    for (int tag : {kTagItemList, kTagListTopFrame, kTagListBottomFrame})
        if (Node* n = getChildByTag(tag)) n->setVisible(!toRecommend);
    if (Node* n = getChildByTag(kTagRecommendList)) n->setVisible(toRecommend);
    if (Node* menu = getChildByTag(kTagSwitchMenu)) {
        if (Node* b = menu->getChildByTag(kTagToRecommendButton)) b->setVisible(!toRecommend);
        if (Node* b = menu->getChildByTag(kTagToItemsButton)) b->setVisible(toRecommend);
    }
    itemListShown_ = !toRecommend;
}

void StoreSetOnigiriLayer::refreshOnigiriViewRecommend(int no)
{
    auto* list = dynamic_cast<TableView*>(getChildByTag(kTagRecommendList));
    RecommendData* data = RecommendData::sharedRecommendData();
    if (!list || !data) return;
    int levels = std::min(PrivateUserDefault::getLevelStore(kMarketResearch), recommendCount());
    for (int level = 1; level <= levels; ++level) {
        std::vector<int> set = data->getItemNumbersByLevel(level);
        if (std::find(set.begin(), set.end(), no) != set.end()) list->updateCellAtIndex(level - 1);
    }
}

// --- touches --------------------------------------------------------------------------------

bool StoreSetOnigiriLayer::onTouchBegan(const Touch& touch)
{
    touchStart_ = touch.location;
    touchTravel_ = 0;
    return true;
}

void StoreSetOnigiriLayer::onTouchMoved(const Touch& touch)
{
    touchTravel_ += touch.location.distance(touch.previous);
}

void StoreSetOnigiriLayer::onTouchEnded(const Touch& touch)
{
    Ptr<StoreSetOnigiriLayer> keep(this);
    Point end = touch.location;

    // A touch that ends on a placed item takes it off, however far the finger went.
    for (int i = static_cast<int>(placed_.size()) - 1; i >= 0; --i) {
        if (placed_[i]->worldBoundingBox().contains(end)) {
            CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
            removeOnigiriByStage(i, placed_[i]->onigiriID());
        }
    }

    bool tap = end.distance(touch.previous) <= TapTracker::kTapSlop && touchTravel_ <= TapTracker::kTapSlop;
    if (tap) {
        if (itemListShown_) {
            TableView* list = itemList();
            auto* cell = list ? dynamic_cast<StoreListCell*>(list->cellAtIndex(itemListRow_)) : nullptr;
            if (cell && list->isWorldPointInView(end))
                cell->menuItemTapped(end, StoreListCell::kTypeSetBuilder, itemListRow_);
        } else {
            // The recommended rows take their taps here once that list exists.
        }
    }
    touchStart_ = Point{};
    touchTravel_ = 0;
    itemListRow_ = -1;
    recommendListRow_ = -1;
}

// --- the item list --------------------------------------------------------------------------

int StoreSetOnigiriLayer::numberOfCellsInTableView(TableView*)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    int count = data ? data->getOnigiriDataCount() : 0;
    return count / StoreListCell::kTilesPerRow + 1;
}

Size StoreSetOnigiriLayer::cellSizeForTable(TableView*)
{
    Size win = Director::instance().visibleSize();
    Ptr<Sprite> row = Sprite::createWithFrameName(kRowPicture);
    return Size{win.width, row ? row->contentSize().height : 0};
}

Ptr<TableViewCell> StoreSetOnigiriLayer::tableCellAtIndex(TableView* table, int index)
{
    Ptr<StoreListCell> cell = ptrCast<StoreListCell>(table->dequeueCell());
    if (!cell) cell = StoreListCell::create();
    cell->setStyle(StoreListCell::kStyleList, index, cellSizeForTable(table));
    return cell;
}

void StoreSetOnigiriLayer::tableCellHighlight(TableView* table, TableViewCell* cell)
{
    if (table->tag() == kTagItemList)
        itemListRow_ = cell->index();
    else
        recommendListRow_ = cell->index();
}

void StoreSetOnigiriLayer::tableCellTouched(TableView* table, TableViewCell* cell)
{
    tableCellHighlight(table, cell);
}

float StoreSetOnigiriLayer::minimumListOffset(TableView* table)
{
    return table->viewSize().height - table->scrollContentSize().height;
}

void StoreSetOnigiriLayer::scrollViewDidScroll(ScrollView* view)
{
    auto* table = dynamic_cast<TableView*>(view);
    if (!table || clamping_) return;
    float low = minimumListOffset(table);
    if (low > 0) return;  // shorter than its window: the list keeps to the top
    Point offset = table->contentOffset();
    float y = std::clamp(offset.y, low, 0.0f);
    if (y == offset.y) return;
    clamping_ = true;
    table->setContentOffset(Point{offset.x, y});
    clamping_ = false;
}
