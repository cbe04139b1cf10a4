/*
 * Builds one row of the recommended-set list and acts on the taps its screen passes in. setStyle
 * drops the old children, loads the sorted item numbers into items_ and rebuilds the row from
 * them, so it has to run before a tap can do anything. The menus are disabled and serve as
 * containers looked up by tag: menuItemTapped tests their children's boxes, then calls
 * onigiriTapped to open an item card or dicisionMenuTapped to hand items_ to a SetPicker ancestor.
 * The lock is read from the save while building and afterwards from the cover's visibility, so a
 * new unlock shows only after the next setStyle.
 */
#include "workplace/StoreRecommendListCell.h"

#include <cstdio>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/StarSprite.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "workplace/ResearchClock.h"
#include "workplace/SetPicker.h"
#include "workplace/SetPricing.h"
#include "workplace/StoreListCell.h"

using namespace engine;

namespace {

const char* const kRowPicture = "tmp_maki_4.png";
const char* const kLockCover = "tmp_maki_key_2.png";
const char* const kTileFrame = "tmp_ft_1.png";
const char* const kQuestion = "tmp_question_o.png";
const char* const kGoldQuestion = "tmp_question_dx.png";
const char* const kQuestionStar = "tmp_star_2_q.png";
const char* const kDecideButton = "shop_btn_yes_2.png";
const char* const kKey = "tmp_btn_key.png";
const char* const kLockedName = CodeTexts::marked("？？？？？セット");
constexpr Color3 kTextColour{90, 40, 10};
constexpr float kNameSize = 17;
constexpr float kBoxFontSize = 14;
constexpr float kMargin = 8;
// The tiles stand centred at these shares of the row; their pictures take this share of a tile.
constexpr float kTilesX = 0.53f, kTilesY = 0.6f;
constexpr float kPictureScale = 0.6f;
// The chance's badge (or the research's sign) spans this share of a tile's width,
// lying over the tile's lower part, just below its edge.
constexpr float kMarkWidthShare = 1.0f;
constexpr float kMarkDrop = 2;
// The decide button stands below the tiles' right end.
constexpr float kDecideScale = 0.9f;
// The rating and price boxes: a share of the row's width (by style) and of its height.
constexpr float kBoxWidthShare[] = {0.35f, 0.40f};
constexpr float kBoxHeightShare = 0.13f;
// Every recommended set rates four stars.
constexpr float kRecommendStars = 4;
constexpr int kStarStyle = 2;
constexpr int kLockTypeResearch = lockTypeNumber(LockType::kResearch);

// Only a stored value of exactly 1 counts as owned.
bool isPossessed(int no)
{
    return PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) == 1;
}

int lockType(int no)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data ? data->getOnigiriLocktype(no).asInt() : 0;
}

// The anchor picks the edge that stays fixed: captions use {0, 0.5} and grow rightwards from the
// box's left, amounts use {1, 0.5} and grow leftwards from its right.
Ptr<Label> boxLabel(const std::string& text, Point at, Point anchor)
{
    Ptr<Label> label = Label::create(text, KitConstants::kTextFont, kBoxFontSize);
    if (!label) return nullptr;
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

Ptr<StoreRecommendListCell> StoreRecommendListCell::create()
{
    return makeObject<StoreRecommendListCell>();
}

bool StoreRecommendListCell::init()
{
    return TableViewCell::init();
}

// Rows count from 0 and levels from 1, so row 0 loads level 1. Without the catalogue the set is
// empty and the row simply has no tiles.
std::vector<int> StoreRecommendListCell::getSortedRecommendArray(int row)
{
    RecommendData* data = RecommendData::sharedRecommendData();
    std::vector<int> set = data ? data->getItemNumbersByLevel(row + 1) : std::vector<int>{};
    CommonFunction::getSortedArray(set);
    return set;
}

// With market research at level 3, rows 0, 1 and 2 are open and row 3 is still locked.
bool StoreRecommendListCell::isRowUnlocked(int row)
{
    return PrivateUserDefault::getFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch)) == 1 &&
           row < PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kMarketResearch));
}

// A missing cover counts as locked, so before the first setStyle, or when the cover's picture
// could not be made, taps on the tiles and the button do nothing.
bool StoreRecommendListCell::isLocked() const
{
    Node* cover = getChildByTag(kTagLockCover);
    return !cover || cover->isVisible();
}

void StoreRecommendListCell::setStyle(int style, int row, Size size)
{
    removeAllChildren();
    row_ = row;
    // Any value other than kStyleOrderList becomes the set builder's, so style_ is 1 or 2, which
    // buildBoxes relies on for its table index.
    style_ = style == kStyleOrderList ? kStyleOrderList : kStyleSetBuilder;
    setContentSize(size);
    // Has to be set before the build calls below: buildTiles makes one tile per entry and
    // buildBoxes prices the same list.
    items_ = getSortedRecommendArray(row);
    const bool unlocked = isRowUnlocked(row);

    if (Ptr<Sprite> back = Sprite::createWithFrameName(kRowPicture)) {
        back->setAnchorPoint({0, 0});
        back->setPosition(0, 0);
        addChild(back, kTagBackground, kTagBackground);
    }
    if (Ptr<Sprite> cover = Sprite::createWithFrameName(kLockCover)) {
        cover->setAnchorPoint({0, 0});
        cover->setPosition(0, 0);
        // The cover is added to unlocked rows too, only hidden, because isLocked reads its
        // visibility.
        cover->setVisible(!unlocked);
        addChild(cover, kTagLockCover, kTagLockCover);
    }
    buildTiles(size, unlocked);

    RecommendData* data = RecommendData::sharedRecommendData();
    const std::string name =
        unlocked && data ? data->getNameByRecommendLebel(row + 1).asString() : CodeTexts::shown(kLockedName);
    if (Ptr<Label> label = Label::create(name, KitConstants::kTextFont, kNameSize)) {
        label->setColor(kTextColour);
        label->setAnchorPoint({0, 1});
        label->setPosition(kMargin * 1.5f, size.height - kMargin / 2);
        addChild(label, kTagName, kTagName);
    }
    buildBoxes(size, unlocked);
    if (style_ == kStyleSetBuilder) buildDecide(size, unlocked);
}

void StoreRecommendListCell::buildTiles(Size size, bool unlocked)
{
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(0, 0);
    // The owning screen decides taps; the tiles only show.
    menu->setEnabled(false);
    addChild(menu, kTagItemMenu, kTagItemMenu);
    const int count = static_cast<int>(items_.size());
    for (int k = 0; k < count; ++k) {
        Ptr<MenuItem> tile = unlocked ? getOnigiriSprite(items_[k], style_) : getOnigiriQuestionSprite();
        // A tile that cannot be made ends the loop: those already placed stay, though spaced for
        // the full count, and getOnigiriMenuItem is only useful for them.
        if (!tile) return;
        const float w = tile->contentSize().width;
        // Five tiles 50 wide take 5 * 50 + 4 * 6 = 274. In a row 320 wide the middle is at 169.6,
        // so the first centre is at 169.6 - 137 + 25 = 57.6 and each next one 56 further right.
        const float total = count * w + (count - 1) * kTileGap;
        tile->setPosition(size.width * kTilesX - total / 2 + w / 2 + k * (w + kTileGap), size.height * kTilesY);
        menu->addChild(tile, k + 1, k + 1);
    }
}

// An owned item shows its own picture. One not owned shows the plain question mark if research
// unlocks it and the gold one otherwise. The result is null only when the frame or its menu item
// cannot be made; a missing picture or mark is just left out.
Ptr<MenuItem> StoreRecommendListCell::getOnigiriSprite(int no, int style)
{
    Ptr<Sprite> frame = Sprite::createWithFrameName(kTileFrame);
    if (!frame) return nullptr;
    Ptr<MenuItemSprite> tile = MenuItemSprite::create(frame, nullptr, nullptr);
    if (!tile) return nullptr;
    const Size t = tile->contentSize();
    const bool owned = isPossessed(no);
    Ptr<Sprite> picture;
    if (owned)
        picture = OnigiriSprite::createWithOnigiriID(no);
    else
        picture = Sprite::createWithFrameName(lockType(no) == kLockTypeResearch ? kQuestion : kGoldQuestion);
    if (picture) {
        picture->setScale(kPictureScale);
        picture->setPosition(t.width / 2, t.height / 2);
        tile->addChild(picture, kTagTilePicture, kTagTilePicture);
    }
    if (style == kStyleOrderList && !owned && lockType(no) == kLockTypeResearch) {
        OnigiriData* data = OnigiriData::sharedOnigiriData();
        char name[32];
        // A getRecipePer of 2 gives study_per_2.png. The longest int still fits: 10 + 11 + 4
        // characters and the terminator make 26 of the 32 bytes.
        std::snprintf(name, sizeof name, "study_per_%d.png", data ? data->getRecipePer(no) : 4);
        // As wide as the small tile, over its lower part, where it is as large as it can be
        // without covering the next tile or the set's lines; the item under research carries
        // the lab's "in progress" sign there instead.
        const bool researched = ResearchClock::researchedItem(engine::Director::instance().wallClock().now()) == no;
        if (Ptr<Sprite> mark = Sprite::createWithFrameName(researched ? "study_now.png" : name)) {
            const Size r = mark->contentSize();
            // A mark 100 by 40 on a tile 50 wide is scaled by 0.5 to a height of 20; its centre
            // then goes to 10 - 2 = 8, which leaves its lower edge 2 below the tile's. A picture
            // of zero width keeps scale 1 instead of dividing by zero.
            const float scale = r.width > 0 ? t.width * kMarkWidthShare / r.width : 1;
            mark->setScale(scale);
            mark->setPosition(t.width / 2, r.height * scale / 2 - kMarkDrop);
            const int tag = researched ? kTagTileResearchMark : kTagTileRankBadge;
            tile->addChild(mark, tag, tag);
        }
    }
    return tile;
}

// Takes no item number, so each tile of a locked row looks the same and only the size of the set
// shows.
Ptr<MenuItem> StoreRecommendListCell::getOnigiriQuestionSprite()
{
    Ptr<Sprite> frame = Sprite::createWithFrameName(kTileFrame);
    if (!frame) return nullptr;
    Ptr<MenuItemSprite> tile = MenuItemSprite::create(frame, nullptr, nullptr);
    if (!tile) return nullptr;
    if (Ptr<Sprite> question = Sprite::createWithFrameName(kQuestion)) {
        question->setScale(kPictureScale);
        question->setPosition(tile->contentSize().width / 2, tile->contentSize().height / 2);
        tile->addChild(question, kTagTilePicture, kTagTilePicture);
    }
    return tile;
}

void StoreRecommendListCell::buildBoxes(Size size, bool unlocked)
{
    // Style 1 reads 0.35 and style 2 reads 0.40. In a row of 320 by 100 the set builder's boxes
    // are 112 wide and 13 high, with their left edge at 113.6; the rating box stands at 4 and the
    // price box at 4 + 13 + 2 = 19.
    const float width = size.width * kBoxWidthShare[style_ - 1];
    const float height = size.height * kBoxHeightShare;
    const float left = size.width * kTilesX - width / 2;

    // The rating box, at the bottom.
    Ptr<Node> stars = Node::create();
    stars->setContentSize({width, height});
    stars->setPosition(left, kMargin / 2);
    if (Ptr<Label> caption = boxLabel(CodeTexts::shown("人気"), {0, height / 2}, {0, 0.5f}))
        stars->addChild(caption, kTagStarCaption, kTagStarCaption);
    // The stars and the question picture share the same place at the right edge, and the lock
    // state shows exactly one of them.
    if (Ptr<StarSprite> sprite = StarSprite::create(kStarStyle, kRecommendStars)) {
        sprite->setAnchorPoint({1, 0.5f});
        sprite->setPosition(width, height / 2);
        sprite->setVisible(unlocked);
        stars->addChild(sprite, kTagStarSprite, kTagStarSprite);
    }
    if (Ptr<Sprite> question = Sprite::createWithFrameName(kQuestionStar)) {
        question->setAnchorPoint({1, 0.5f});
        question->setPosition(width, height / 2);
        question->setVisible(!unlocked);
        stars->addChild(question, kTagStarQuestion, kTagStarQuestion);
    }
    // Hides the whole box, caption included, until the star function is on. The price box keeps
    // its place above the gap.
    stars->setVisible(PrivateUserDefault::getFunctionStar() == 1);
    addChild(stars, kTagStarBox, kTagStarBox);

    // The price box, above it.
    Ptr<Node> price = Node::create();
    price->setContentSize({width, height});
    price->setPosition(left, kMargin / 2 + height + 2);
    if (Ptr<Label> caption = boxLabel(CodeTexts::shown("値段"), {0, height / 2}, {0, 0.5f}))
        price->addChild(caption, kTagPriceCaption, kTagPriceCaption);
    const std::string amount =
        unlocked ? CodeTexts::money(SetPricing::priceOf(items_)) : CodeTexts::shown("？？？？両");
    if (Ptr<Label> label = boxLabel(amount, {width, height / 2}, {1, 0.5f}))
        price->addChild(label, kTagPriceLabel, kTagPriceLabel);
    addChild(price, kTagPriceBox, kTagPriceBox);
}

// The button and the key share one spot, and the lock state decides which is visible. If the
// button cannot be made, the key is left out as well. Order list rows never get here, so they have
// no decide menu to tap.
void StoreRecommendListCell::buildDecide(Size size, bool unlocked)
{
    Ptr<MenuItemSprite> decide;
    if (Ptr<Sprite> picture = Sprite::createWithFrameName(kDecideButton))
        decide = MenuItemSprite::create(picture, nullptr, nullptr);
    if (!decide) return;
    decide->setScale(kDecideScale);
    // contentSize does not include the scale, so it is applied by hand: a 100 by 40 button counts
    // as 90 by 36, and in a row 320 wide its centre lies at 320 - 8 - 45 = 267 across and 2 + 18 =
    // 20 up.
    const Size d{decide->contentSize().width * kDecideScale, decide->contentSize().height * kDecideScale};
    const Point at{size.width - kMargin - d.width / 2, kMargin / 4 + d.height / 2};
    decide->setTag(kTagDecideButton);
    // The button stays at the menu's origin because the menu itself carries the position.
    decide->setPosition(0, 0);
    Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(decide)});
    menu->setPosition(at);
    menu->setEnabled(false);
    menu->setVisible(unlocked);
    addChild(menu, kTagDecideMenu, kTagDecideMenu);
    if (Ptr<Sprite> key = Sprite::createWithFrameName(kKey)) {
        key->setPosition(at);
        key->setVisible(!unlocked);
        addChild(key, kTagKey, kTagKey);
    }
}

Menu* StoreRecommendListCell::getOnigiriMenu() const
{
    return static_cast<Menu*>(getChildByTag(kTagItemMenu));
}

// The row argument is ignored, since a cell holds one row. The cast holds because buildTiles puts
// nothing but MenuItems into this menu.
MenuItem* StoreRecommendListCell::getOnigiriMenuItem(int, int k) const
{
    Menu* menu = getOnigiriMenu();
    return menu ? static_cast<MenuItem*>(menu->getChildByTag(k + 1)) : nullptr;
}

Menu* StoreRecommendListCell::getDicisionMenu(int) const
{
    return static_cast<Menu*>(getChildByTag(kTagDecideMenu));
}

void StoreRecommendListCell::menuItemTapped(Point point, int type)
{
    // Holds a reference for the whole call, so the cell outlives a handler that makes the list
    // drop it.
    Ptr<StoreRecommendListCell> keep(this);
    // kTypeNoTaps turns off the tiles only; the decide button below is still tested. Otherwise a
    // tile under the point wins and the button is not looked at.
    if (type != kTypeNoTaps) {
        for (int k = 0; k < static_cast<int>(items_.size()); ++k) {
            MenuItem* tile = getOnigiriMenuItem(row_, k);
            if (tile && tile->worldBoundingBox().contains(point)) {
                onigiriTapped(k, type);
                return;
            }
        }
    }
    Menu* menu = getDicisionMenu(row_);
    Node* decide = menu ? menu->getChildByTag(kTagDecideButton) : nullptr;
    if (decide && decide->worldBoundingBox().contains(point)) dicisionMenuTapped();
}

void StoreRecommendListCell::onigiriTapped(int index, int type)
{
    // The index is checked before items_ is read, and the item number is then checked against the
    // catalogue's range, 1 to its count.
    if (isLocked() || index < 0 || index >= static_cast<int>(items_.size())) return;
    const int no = items_[index];
    if (!OnigiriData::sharedOnigiriData() || no < 1 || no > OnigiriData::sharedOnigiriData()->getOnigiriDataCount())
        return;
    // The tap type doubles as the card style, so 1 and 2 pass through unchanged. On the order list
    // an item not owned that research does not unlock gets style 6 instead.
    int style = type;
    if (type == kTypeOrderList && !isPossessed(no) && lockType(no) != kLockTypeResearch) style = kCardBuyFromOrderList;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    StoreListCell::openCard(no, style, this);
}

void StoreRecommendListCell::dicisionMenuTapped()
{
    // menuItemTapped does not ask whether the button is visible, so the lock has to be tested
    // here. A set of any size but five is refused too, without a sound.
    if (isLocked() || static_cast<int>(items_.size()) != kItemsPerSet) return;
    // Every recipe of the set must be owned.
    for (int no : items_)
        if (!isPossessed(no)) return;
    // Climbs to the nearest ancestor that is a SetPicker, so the cell needs no pointer to its
    // screen. If there is none, the tap has no effect and plays no sound.
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* builder = dynamic_cast<SetPicker*>(n)) {
            CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
            builder->touchedDicision(items_);
            return;
        }
    }
}
