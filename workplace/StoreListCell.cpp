/*
 * Shows one row of the recipe table as picture tiles and turns a touch on the row into an action.
 * setStyle rebuilds the row, and each tile is filled as owned, as unknown, or with only its number
 * when that lies past the end of the catalogue. Recipe numbers start at 1 and follow from row and
 * place: row * kTilesPerRow + k + 1. The tile menu is disabled, so the owning screen passes
 * touches to menuItemTapped, which finds the tile and lets onigiriTapped choose between the set
 * builder and a detail card. Tiles and their parts are found again by tag, so the tags given while
 * building must match those used for touches.
 */
#include "workplace/StoreListCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/StarSprite.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/ResearchClock.h"
#include "workplace/SetPicker.h"

using namespace engine;

namespace {
const char* const kRowPicture = "tmp_maki_in.png";
const char* const kTilePicture = "tmp_recipe_piece.png";
const char* const kNumberBadge = "recipe_no_1.png";
const char* const kDetailButton = "shop_btn_detai.png";
const char* const kCoinPicture = "tmp_o_money.png";
const char* const kUnknownStar = "tmp_star_1_q.png";
const char* const kResearchMark = "study_now.png";
constexpr float kRowStretch[] = {1.0f, 1.05f, 1.10f};  // by style
constexpr float kNumberSize = 8;
constexpr float kTextSize = 10;
constexpr float kCoinPriceSize = 16;
constexpr float kPictureScale = 0.6f;
constexpr float kRankBadgeScale = 0.5f;
constexpr float kResearchMarkScale = 0.6f;
// The text takes the lower 30 % of the tile, lifted clear of the tile's bottom edge; the picture
// stands on it.
constexpr float kTextShare = 0.3f;
constexpr float kTextLift = 3;
// The detail button counts as touched in its box enlarged to 150 %.
constexpr float kDetailHitScale = 1.5f;
constexpr int kLockTypeRecipe = lockTypeNumber(LockType::kResearch);
constexpr int kLockTypeCoins = lockTypeNumber(LockType::kCoins);

// A price of the tables ("120") as the tiles show it: "120両", in English "120 ryō".
std::string tablePrice(const engine::Value& price)
{
    return CodeTexts::money(std::llround(price.asDouble()), CodeTexts::Digits::kPlainInJapanese);
}

// Grows the box by the same amount on both sides, so its centre stays put. A box at (10, 20) of 40
// x 20 scaled by 1.5 becomes 60 x 30 at (0, 15), with the centre still at (30, 30).
Rect scaledAboutCentre(const Rect& r, float s)
{
    float w = r.size.width * s, h = r.size.height * s;
    return Rect(r.origin.x - (w - r.size.width) / 2, r.origin.y - (h - r.size.height) / 2, w, h);
}

int catalogueSize()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    // Without catalogue data the size is 0, so each number counts as past the end. The methods
    // that fill a tile rely on this: they are reached only for numbers up to this size and use the
    // data without a null check.
    return data ? data->getOnigiriDataCount() : 0;
}

bool isPossessed(int no)
{
    return PrivateUserDefault::getPossessRecipe(RecipeMode::kStandard, no) == 1;
}
bool starShown()
{
    return PrivateUserDefault::getFunctionStar() == PrivateUserDefault::kUnlocked;
}
}  // namespace

void StoreListCell::openCard(int no, int style, Node* from)
{
    OnigiriDetailLayer::create(no, style, from);
}

Ptr<StoreListCell> StoreListCell::create()
{
    return makeObject<StoreListCell>();
}

bool StoreListCell::init()
{
    // The cell stays empty until setStyle gives it a row, a style and a size.
    return TableViewCell::init();
}

void StoreListCell::setStyle(int style, int row, Size size)
{
    // The same cell can be given another row or style, so the old children go first; otherwise tag
    // lookups could find tiles of the earlier row.
    removeAllChildren();
    row_ = row;
    style_ = style;
    setContentSize(size);

    if (Ptr<Sprite> back = Sprite::createWithFrameName(kRowPicture)) {
        back->setPosition(size.width / 2, size.height / 2);
        // Any style other than kStyleOrder takes the stretch of kStyleList, which also keeps the
        // index inside the table.
        back->setScaleY(kRowStretch[style == kStyleOrder ? kStyleOrder : kStyleList]);
        addChild(back, kTagBackground, kTagBackground);
    }

    Ptr<Menu> menu = Menu::create();
    menu->setPosition(0, 0);
    // The owning screen decides taps; the tiles only show.
    menu->setEnabled(false);
    addChild(menu, kTagMenu, kTagMenu);

    std::vector<Ptr<MenuItem>> tiles;
    float tileWidth = 0;
    for (int k = 0; k < kTilesPerRow; ++k) {
        Ptr<MenuItem> tile = setOnigiriStatusLayer(kTilesPerRow * row + k + 1, style);
        // The tiles are all made before any is added, so if one fails the row keeps its background
        // and an empty menu instead of half a row.
        if (!tile) return;
        tileWidth = tile->contentSize().width;
        tiles.push_back(tile);
    }
    // Centres the tiles and their gaps as one block; x is the centre of the first tile. Were there
    // three tiles of 100 with gaps of 5 in a row of 330, total would be 310 and the centres 60,
    // 165 and 270.
    float total = kTilesPerRow * tileWidth + (kTilesPerRow - 1) * kTileGap;
    float x = (size.width - total) / 2 + tileWidth / 2;
    int count = catalogueSize();
    for (int k = 0; k < kTilesPerRow; ++k) {
        tiles[k]->setPosition(x + k * (tileWidth + kTileGap), size.height / 2);
        // Places past the end of the catalogue are hidden but still added, and menuItemTapped
        // skips hidden tiles. With three tiles per row and 10 recipes, row 3 shows number 10 and
        // hides 11 and 12.
        tiles[k]->setVisible(kTilesPerRow * row + k + 1 <= count);
        menu->addChild(tiles[k], k + 1, k + 1);
    }
}

Ptr<MenuItem> StoreListCell::setOnigiriStatusLayer(int no, int style)
{
    Ptr<Sprite> frame = Sprite::createWithFrameName(kTilePicture);
    if (!frame) return nullptr;
    Ptr<MenuItemSprite> tile = MenuItemSprite::create(frame, nullptr, nullptr);
    if (!tile) return nullptr;
    Size t = tile->contentSize();

    if (Ptr<Sprite> badge = Sprite::createWithFrameName(kNumberBadge)) {
        Size b = badge->contentSize();
        // Positions are centres, so half the badge's size plus 2 keeps it 2 points from the tile's
        // left and top edges.
        badge->setPosition(b.width / 2 + 2, t.height - b.height / 2 - 2);
        char text[16];
        std::snprintf(text, sizeof text, "%03d", no);
        if (Ptr<Label> number = Label::create(text, KitConstants::kTextFont, kNumberSize)) {
            number->setColor(kWhite);
            number->setPosition(b.width / 2, b.height / 2);
            badge->addChild(number);
        }
        tile->addChild(badge, kTagNumberBadge, kTagNumberBadge);
    }
    // There is no data to read for such a number, so the tile ends with frame and number badge.
    if (no > catalogueSize()) return tile;

    if (isPossessed(no))
        addPossessedContent(tile.get(), no, style);
    else
        addUnknownContent(tile.get(), no, style);
    return tile;
}

// Needs the number badge to be on the tile already, because the star is placed beside it.
void StoreListCell::addPossessedContent(Node* tile, int no, int style)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    Size t = tile->contentSize();
    std::string text = data->getOnigiriName(no).asString() + "\n" + tablePrice(data->getOnigiriPrice(no));
    if (Ptr<Label> label = Label::create(text, KitConstants::kTextFont, kTextSize, Size{t.width, t.height * kTextShare},
                                         TextAlignment::Center, VerticalTextAlignment::Center)) {
        label->setColor(Color3{60, 30, 10});
        // On a tile 100 high the text box is 30 high and centred at 18, so it covers 3 to 33, and
        // the picture's lower edge stands at 33.
        label->setPosition(t.width / 2, t.height * kTextShare / 2 + kTextLift);
        tile->addChild(label, kTagText, kTagText);
    }
    if (Ptr<OnigiriSprite> picture = OnigiriSprite::createWithOnigiriID(no)) {
        picture->setScale(kPictureScale);
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition(t.width / 2, t.height * kTextShare + kTextLift);
        tile->addChild(picture, kTagPicture, kTagPicture);
    }
    if (Ptr<StarSprite> star = StarSprite::create(1, data->getOnigiriStar(no).asFloat())) {
        Node* badge = tile->getChildByTag(kTagNumberBadge);
        Rect b = badge ? badge->boundingBox() : Rect{};
        Size s = star->contentSize();
        star->setPosition(b.origin.x + b.size.width + 2 + s.width / 2, b.origin.y + b.size.height / 2);
        // The star is built even while the star function is locked and is only hidden then.
        star->setVisible(starShown());
        tile->addChild(star, kTagStar, kTagStar);
    }
    // Only owned tiles in the list style get this button. menuItemTapped looks for its tag, so
    // elsewhere a touch at this spot counts for the whole tile.
    if (style == kStyleList) {
        if (Ptr<Sprite> detail = Sprite::createWithFrameName(kDetailButton)) {
            Size d = detail->contentSize();
            detail->setPosition(t.width - d.width / 2, t.height * kTextShare + kTextLift + d.height / 2);
            tile->addChild(detail, kTagDetail, kTagDetail);
        }
    }
}

void StoreListCell::addUnknownContent(Node* tile, int no, int style)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    Size t = tile->contentSize();
    // The lock type selects the question mark picture, whether a chance is shown, and whether a
    // coin price replaces the text.
    int lockType = data->getOnigiriLocktype(no).asInt();
    std::string text = CodeTexts::shown("？？？？？？？\n？？？両");
    Ptr<Label> label = Label::create(text, KitConstants::kTextFont, kTextSize, Size{t.width, t.height * kTextShare},
                                     TextAlignment::Center, VerticalTextAlignment::Center);
    if (label) {
        label->setColor(Color3{60, 30, 10});
        label->setPosition(t.width / 2, t.height * kTextShare / 2 + kTextLift);
        tile->addChild(label, kTagText, kTagText);
    }
    const char* question = lockType == kLockTypeRecipe ? "tmp_question_o.png" : "tmp_question_dx.png";
    Ptr<Sprite> picture = Sprite::createWithFrameName(question);
    const float pictureBottom = t.height * kTextShare + kTextLift;
    if (picture) {
        picture->setScale(kPictureScale);
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition(t.width / 2, pictureBottom);
        tile->addChild(picture, kTagPicture, kTagPicture);
    }
    if (style == kStyleOrder && lockType == kLockTypeRecipe) {
        // In the order list the item's chance is what the player reads first: the item under
        // research says so, any other its success rank, at the right beside the question mark,
        // which moves left to make room.
        char name[32];
        // The chance is part of the picture's name: a value of 30 gives "study_per_30.png".
        std::snprintf(name, sizeof name, "study_per_%d.png", data->getRecipePer(no));
        // Decided once, while the tile is built; the mark changes only when the row is built
        // again.
        const bool researched = ResearchClock::researchedItem(Director::instance().wallClock().now()) == no;
        const float scale = researched ? kResearchMarkScale : kRankBadgeScale;
        if (Ptr<Sprite> mark = Sprite::createWithFrameName(researched ? kResearchMark : name)) {
            mark->setScale(scale);
            // The content size does not include the scale, so the drawn size is worked out here.
            const Size r{mark->contentSize().width * scale, mark->contentSize().height * scale};
            const float pictureHeight = picture ? picture->contentSize().height * kPictureScale : r.height;
            mark->setPosition(t.width - r.width / 2 - 2, pictureBottom + pictureHeight / 2);
            const int tag = researched ? kTagResearchMark : kTagRankBadge;
            tile->addChild(mark, tag, tag);
            if (picture) {
                // Leaves the picture the width beside the mark. On a tile 100 wide with a mark 30
                // wide, room is 66; a picture 150 wide is scaled to 0.44 instead of 0.6 and covers
                // 1 to 67, while the mark starts at 68. The lower bound of 1 avoids dividing by
                // zero.
                const float room = t.width - r.width - 4;
                const float fit = std::min(kPictureScale, room / std::max(1.0f, picture->contentSize().width));
                picture->setScale(fit);
                // A shrunken picture is lifted by half the height it lost, so it stays level with
                // the mark. At 150 high it goes from 90 to 66 and moves up by 12.
                picture->setPosition(room / 2 + 1,
                                     pictureBottom + (pictureHeight - picture->contentSize().height * fit) / 2);
            }
        }
    }
    if (Ptr<Sprite> star = Sprite::createWithFrameName(kUnknownStar)) {
        Node* badge = tile->getChildByTag(kTagNumberBadge);
        Rect b = badge ? badge->boundingBox() : Rect{};
        star->setPosition(b.origin.x + b.size.width + 2 + star->contentSize().width / 2,
                          b.origin.y + b.size.height / 2);
        star->setVisible(starShown());
        tile->addChild(star, kTagStar, kTagStar);
    }
    if (lockType == kLockTypeCoins) {
        // Bought with coins: the coin price stands where the text would.
        if (label) label->setVisible(false);
        Ptr<Node> price = Node::create();
        Ptr<Label> cost =
            Label::create(CodeTexts::coins(data->getOnigiriUnLockCost(no).asInt(), CodeTexts::Digits::kPlainInJapanese),
                          KitConstants::kTextFont, kCoinPriceSize);
        Ptr<Sprite> coin = Sprite::createWithFrameName(kCoinPicture);
        if (cost && coin) {
            Size c = cost->contentSize();
            // Scales the coin to the height of the text, then places both as one block around the
            // node's origin. For text of 40 x 16 and a coin of 32 x 32 the scale is 0.5 and the
            // total 56, with the coin centred at -20 and the text at 8.
            float coinScale = coin->contentSize().height > 0 ? c.height / coin->contentSize().height : 1;
            coin->setScale(coinScale);
            float coinWidth = coin->contentSize().width * coinScale;
            float total = coinWidth + c.width;
            coin->setPosition(-total / 2 + coinWidth / 2, 0);
            cost->setColor(Color3{60, 30, 10});
            cost->setPosition(-total / 2 + coinWidth + c.width / 2, 0);
            price->addChild(coin);
            price->addChild(cost);
        }
        price->setPosition(t.width / 2, t.height * kTextShare / 2 + kTextLift);
        tile->addChild(price, kTagCoinPrice, kTagCoinPrice);
    }
}

Menu* StoreListCell::getOnigiriMenu() const
{
    // Null until setStyle has built the menu.
    return static_cast<Menu*>(getChildByTag(kTagMenu));
}

// Tiles are tagged by their place in the row, 1 upwards, and not by recipe number, so the row is
// not needed to find one.
MenuItem* StoreListCell::getOnigiriMenuItem(int, int k) const
{
    Menu* menu = getOnigiriMenu();
    return menu ? static_cast<MenuItem*>(menu->getChildByTag(k + 1)) : nullptr;
}

void StoreListCell::menuItemTapped(Point point, int type, int row)
{
    if (type == kTypeNoTaps) return;
    // Opening a card or telling the builder may lead to this cell being released, so a reference
    // is held until the method ends.
    Ptr<StoreListCell> keep(this);
    for (int k = 0; k < kTilesPerRow; ++k) {
        MenuItem* tile = getOnigiriMenuItem(row, k);
        if (!tile || !tile->isVisible()) continue;
        int no = kTilesPerRow * row + k + 1;
        if (type == kTypeSetBuilder) {
            if (Node* detail = tile->getChildByTag(kTagDetail)) {
                // Tested before the tile itself, as the button lies within it. The enlarged box
                // also reaches a quarter of the button's width past the tile's right edge, and
                // since places are checked from left to right, it wins over the next tile there.
                if (scaledAboutCentre(detail->worldBoundingBox(), kDetailHitScale).contains(point)) {
                    openCard(no, kCardLook, this);
                    return;
                }
            }
        }
        if (tile->worldBoundingBox().contains(point)) {
            onigiriTapped(no, type);
            return;
        }
    }
}

void StoreListCell::onigiriTapped(int no, int type)
{
    if (no > catalogueSize()) return;
    if (type == kTypeSetBuilder) {
        if (isPossessed(no)) {
            // The cell holds no link to its screen, so it climbs its parents to the nearest
            // SetPicker and hands over the number; with none above it, the tap does nothing.
            for (Node* n = parent(); n; n = n->parent()) {
                if (auto* builder = dynamic_cast<SetPicker*>(n)) {
                    builder->onigiriTappedByCell(no);
                    return;
                }
            }
            return;
        }
        CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
        // A recipe not yet owned cannot go into a set, so its card opens just to look at.
        openCard(no, kCardLook, this);
        return;
    }
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    if (type == kTypeRecipeBook) {
        // The buying card is for recipes that are both unowned and locked by coins; owned ones and
        // those with another lock open the plain card.
        bool buy =
            !isPossessed(no) && OnigiriData::sharedOnigiriData()->getOnigiriLocktype(no).asInt() == kLockTypeCoins;
        openCard(no, buy ? kCardBuy : kCardLook, this);
        return;
    }
    // For the remaining types the value itself is passed on as the card's style, so these types
    // must keep the same numbers as the card styles.
    openCard(no, type, this);
}
