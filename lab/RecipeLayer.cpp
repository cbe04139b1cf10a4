/*
 * Builds a header with scrolling lists below it, feeds those lists their rows and turns touches
 * into taps on tiles. initWithType settles the type and size first, the header then yields the y
 * from which buildLists works down, and the tutorial is asked after that because it looks for
 * built tiles. The lists are told apart and found again by tag, so a lookup can give null. During
 * a touch a list reports its row through the cell callbacks, and onTouchEnded passes the tap to
 * that row's cell. A confirmed purchase comes back to menuBuyOnigiriCoinRecipe, which redraws the
 * affected row and the percentage.
 */
#include "lab/RecipeLayer.h"

#include <algorithm>

#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "kit/KitConstants.h"
#include "lab/RecipeHeader.h"
#include "lab/RecipeLayerTags.h"
#include "lab/StudyMainLayer.h"
#include "save/SaleStore.h"
#include "workplace/LabNotices.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/RecipeOrder.h"
#include "workplace/StoreListCell.h"
#include "workplace/StoreRecommendListCell.h"

using engine::Point;
using engine::Ptr;
using engine::Rect;
using engine::Size;
using engine::TableView;
namespace Tags = RecipeLayerTags;

namespace {

const char* const kListFrame = "tmp_maki_top_1.png";
const char* const kGridRow = "tmp_maki_in.png";
const char* const kRecommendRow = "tmp_maki_4.png";
const char* const kTabBar = "main_btn_back.png";
// Limit for both the distance between a touch's start and end and the whole path travelled, in the
// units of the touch location.
constexpr float kTapSlop = 10;

int catalogueSize()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data ? data->getOnigiriDataCount() : 0;
}

int recommendCount()
{
    RecommendData* data = RecommendData::sharedRecommendData();
    return data ? data->getCountOfReccomend() : 0;
}

// Creates a sprite only to measure it. A missing picture counts as height 0, so layouts built on
// it close up instead of failing.
float pictureHeight(const char* name)
{
    Ptr<engine::Sprite> picture = engine::Sprite::createWithFrameName(name);
    return picture ? picture->contentSize().height : 0;
}

}  // namespace

Ptr<RecipeLayer> RecipeLayer::createWithType(int type)
{
    return engine::makeObject<RecipeLayer>(type);
}

RecipeLayer::~RecipeLayer()
{
    // The lists hold plain pointers to this layer as their source and delegate.
    for (TableView* table : {grid(), recommendList()}) {
        if (!table) continue;
        table->setDataSource(nullptr);
        table->setTableDelegate(nullptr);
    }
}

bool RecipeLayer::initWithType(int type)
{
    if (!Layer::init()) return false;
    // Any value other than kTypeOrder becomes the recipe book. The type and the content size must
    // both be set before the header is built, since the header, the lists and their cells read
    // them.
    type_ = type == kTypeOrder ? kTypeOrder : kTypeBook;
    setContentSize(engine::Director::instance().visibleSize());
    if (type_ == kTypeBook)
        setHedderForRecipe();
    else
        setHedderForOrder();
    createTutorial();
    setTouchMode(0, true);
    setTouchEnabled(true);
    return true;
}

void RecipeLayer::setHedderForRecipe()
{
    // The plate starts out reading "0"; the real percentage can be written only after buildBook
    // has added the label that showPercent looks up.
    buildLists(RecipeHeader::buildBook(this));
    showPercent();
}

void RecipeLayer::setHedderForOrder()
{
    buildLists(RecipeHeader::buildOrder(
        this, [this](engine::Node* s) { removeThis(s); }, [this](engine::Node* s) { changeOrderList(s); }));
}

// Places the two frame edges and fits the lists between them. With top 800, bottom 100 and an edge
// 20 high, the lists start at y 120 and are 800 - 20 - 100 - 20 = 660 high. If the edge picture is
// missing, frame stays 0 and the lists take up its space; a negative height is raised to 0. Only
// the order list gets the recommended sets, hidden at first in the same area as the grid.
void RecipeLayer::buildLists(float top)
{
    const Size win = contentSize();
    const float bottom = CommonFunction::getAdHeight() + pictureHeight(kTabBar) * CommonFunction::getButtonScale();
    float frame = 0;
    for (int tag : {Tags::kListTopFrame, Tags::kListBottomFrame}) {
        Ptr<engine::Sprite> edge = engine::Sprite::createWithFrameName(kListFrame);
        if (!edge) continue;
        frame = edge->contentSize().height;
        edge->setPosition(win.width / 2, tag == Tags::kListTopFrame ? top - frame / 2 : bottom + frame / 2);
        edge->setFlipY(tag == Tags::kListBottomFrame);
        addChild(edge, tag, tag);
    }
    const Rect area{0, bottom + frame, win.width, std::max(0.0f, top - frame - bottom - frame)};
    buildList(Tags::kGrid, area);
    if (type_ != kTypeOrder) return;
    if (Ptr<TableView> table = buildList(Tags::kRecommendList, area)) table->setVisible(false);
}

Ptr<TableView> RecipeLayer::buildList(int tag, Rect area)
{
    Ptr<TableView> table = TableView::create(this, area.size);
    if (!table) return nullptr;
    // The tag first: the data source answers by it.
    table->setTag(tag);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    table->setPosition(area.origin);
    addChild(table, tag, tag);
    // The delegate is set only after the starting offset is stored. Were it set earlier, a scroll
    // reported during the reload would be clamped against a limit of 0 and move the list away from
    // its first row.
    table->reloadData();
    // Built, the list shows its first row at the top: the furthest it may scroll up.
    lowestOffset_[tag == Tags::kRecommendList ? 1 : 0] = table->contentOffset().y;
    table->setTableDelegate(this);
    return table;
}

TableView* RecipeLayer::grid() const
{
    return dynamic_cast<TableView*>(getChildByTag(Tags::kGrid));
}

TableView* RecipeLayer::recommendList() const
{
    return dynamic_cast<TableView*>(getChildByTag(Tags::kRecommendList));
}

int RecipeLayer::completionPercent()
{
    const int count = catalogueSize();
    // Multiplying first keeps the integer division meaningful: 7 of 30 recipes give 700 / 30 = 23,
    // while 7 / 30 would already be 0. An empty catalogue gives 0.
    return count > 0 ? CommonFunction::getPossessRecipeCount() * 100 / count : 0;
}

void RecipeLayer::showPercent()
{
    RecipeHeader::showPercent(this, completionPercent());
}

void RecipeLayer::changeOrderList(engine::Node*)
{
    // The recipe book has no recommended list, so there the call does nothing and gridShown_ stays
    // true.
    if (!recommendList()) return;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    gridShown_ = !gridShown_;
    if (TableView* table = grid()) table->setVisible(gridShown_);
    recommendList()->setVisible(!gridShown_);
    RecipeHeader::showSwitch(this, gridShown_);
}

void RecipeLayer::removeThis(engine::Node*)
{
    // Holds a reference until the method returns, because leaving the parent may release the last
    // other one. Under StudyMainLayer the lab does the removal itself; under any other parent the
    // layer shows the gauge again and detaches itself.
    Ptr<RecipeLayer> self(this);
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    if (auto* lab = dynamic_cast<StudyMainLayer*>(parent())) {
        lab->removeRecipeLayer();
        return;
    }
    if (GameShell* shell = GameShell::enclosing(this)) shell->setVisibleGauge(true, true);
    removeFromParent();
}

void RecipeLayer::onigiriTapped(int no)
{
    if (!RecipeOrder::isItem(no)) return;
    StoreListCell::openCard(no, type_ == kTypeOrder ? OnigiriDetailLayer::kStyleOrder : OnigiriDetailLayer::kStyleLook,
                            this);
}

void RecipeLayer::refreshOnigiriView(int no)
{
    // Item numbers start at 1 and rows at 0: with three tiles a row, item 7 is in row (7 - 1) / 3
    // = 2. A number below 1 redraws no row, but the percentage is still refreshed.
    if (TableView* table = grid(); table && no >= 1) table->updateCellAtIndex((no - 1) / StoreListCell::kTilesPerRow);
    showPercent();
}

void RecipeLayer::refreshOnigiriViewRecommend(int no)
{
    TableView* table = recommendList();
    RecommendData* data = RecommendData::sharedRecommendData();
    if (table && data) {
        // Levels start at 1, and level n is row n - 1. The smaller count wins, so a department
        // level of 5 with 3 sets checks rows 0 to 2. The loop does not stop at the first match, as
        // an item may belong to several sets.
        const int levels = std::min(PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kMarketResearch)),
                                    recommendCount());
        for (int level = 1; level <= levels; ++level) {
            const std::vector<int> set = data->getItemNumbersByLevel(level);
            if (std::find(set.begin(), set.end(), no) != set.end()) table->updateCellAtIndex(level - 1);
        }
    }
    showPercent();
}

void RecipeLayer::menuBuyOnigiriCoinRecipe(engine::Node*)
{
    Ptr<RecipeLayer> self(this);
    // Read before purchase() runs, so that the card and the redraw below do not depend on what
    // remains on offer afterwards.
    const int no = RecipeOrder::itemOnOffer();
    switch (RecipeOrder::purchase()) {
        case RecipeOrder::Purchase::kBought:
            OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleBought, this);
            refreshOnigiriView(no);
            break;
        case RecipeOrder::Purchase::kCoinsShort:
            LabNotices::coinsShort(this);
            RecipeOrder::cancelPurchase();
            break;
        case RecipeOrder::Purchase::kNothing:
            break;
    }
}

void RecipeLayer::menuCancelCallback(engine::Node*)
{
    RecipeOrder::cancelPurchase();
}

// --- touches: the layer decides the taps, the lists scroll by themselves ----------------------

bool RecipeLayer::onTouchBegan(const engine::Touch& touch)
{
    touchStart_ = touch.location;
    touchLast_ = touch.location;
    touchPath_ = 0;
    return true;
}

void RecipeLayer::onTouchMoved(const engine::Touch& touch)
{
    touchPath_ += touch.location.distance(touchLast_);
    touchLast_ = touch.location;
}

void RecipeLayer::onTouchEnded(const engine::Touch& touch)
{
    Ptr<RecipeLayer> self(this);
    const Point end = touch.location;
    touchPath_ += end.distance(touchLast_);
    // Both measures must stay within the slop. A finger that moves 30 away and comes back ends at
    // distance 0, but its path of 60 marks it as a drag.
    const bool tap = end.distance(touchStart_) <= kTapSlop && touchPath_ <= kTapSlop;
    // The rows are copied and cleared before anything else happens, also when the touch was no
    // tap, so a row recorded by one touch is not used by the next.
    const int gridRow = gridRow_, recommendRow = recommendRow_;
    gridRow_ = recommendRow_ = -1;
    touchPath_ = 0;
    touchStart_ = touchLast_ = Point{};
    if (!tap) return;
    if (gridShown_) {
        TableView* table = grid();
        auto* cell = table ? dynamic_cast<StoreListCell*>(table->cellAtIndex(gridRow)) : nullptr;
        // A row can reach beyond the list's edge, so the point must also lie within the visible
        // part before the cell gets the tap.
        if (cell && table->isWorldPointInView(end)) cell->menuItemTapped(end, type_, gridRow);
    } else {
        TableView* table = recommendList();
        auto* cell = table ? dynamic_cast<StoreRecommendListCell*>(table->cellAtIndex(recommendRow)) : nullptr;
        if (cell && table->isWorldPointInView(end)) cell->menuItemTapped(end, StoreRecommendListCell::kTypeOrderList);
    }
}

// --- the lists ---------------------------------------------------------------------------------

int RecipeLayer::numberOfCellsInTableView(TableView* table)
{
    if (table->tag() == Tags::kRecommendList) return recommendCount();
    // The extra row takes the items left over by the integer division: 10 items at three a row
    // give 3 + 1 = 4 rows.
    return catalogueSize() / StoreListCell::kTilesPerRow + 1;
}

Size RecipeLayer::cellSizeForTable(TableView* table)
{
    const float height = pictureHeight(table->tag() == Tags::kRecommendList ? kRecommendRow : kGridRow);
    return Size{contentSize().width, height};
}

Ptr<engine::TableViewCell> RecipeLayer::tableCellAtIndex(TableView* table, int index)
{
    if (table->tag() == Tags::kRecommendList) {
        // A cell that has left the view is reused when there is one. It may still show another
        // row, so setStyle runs for reused and new cells alike.
        Ptr<StoreRecommendListCell> cell = engine::ptrCast<StoreRecommendListCell>(table->dequeueCell());
        if (!cell) cell = StoreRecommendListCell::create();
        cell->setStyle(StoreRecommendListCell::kStyleOrderList, index, cellSizeForTable(table));
        return cell;
    }
    Ptr<StoreListCell> cell = engine::ptrCast<StoreListCell>(table->dequeueCell());
    if (!cell) cell = StoreListCell::create();
    cell->setStyle(type_ == kTypeOrder ? StoreListCell::kStyleOrder : StoreListCell::kStyleList, index,
                   cellSizeForTable(table));
    return cell;
}

// Only notes which row the finger is on; nothing opens here. onTouchEnded reads the row, so this
// must have run before it.
void RecipeLayer::tableCellHighlight(TableView* table, engine::TableViewCell* cell)
{
    if (table->tag() == Tags::kRecommendList)
        recommendRow_ = cell->index();
    else
        gridRow_ = cell->index();
}

void RecipeLayer::tableCellTouched(TableView* table, engine::TableViewCell* cell)
{
    tableCellHighlight(table, cell);
}

void RecipeLayer::scrollViewDidScroll(engine::ScrollView* view)
{
    auto* table = dynamic_cast<TableView*>(view);
    if (!table || clamping_) return;
    const float low = lowestOffset_[table->tag() == Tags::kRecommendList ? 1 : 0];
    const Point offset = table->contentOffset();
    // Keeps the list from being pulled past its ends. With a lowest offset of -700, -750 becomes
    // -700 and 20 becomes 0. The inner min lowers a positive start to 0, because std::clamp
    // requires its lower bound not to exceed the upper one.
    const float y = std::clamp(offset.y, std::min(low, 0.0f), 0.0f);
    if (y == offset.y) return;
    // Setting the offset can report a scroll again; the flag makes that nested call return at
    // once.
    clamping_ = true;
    table->setContentOffset(Point{offset.x, y});
    clamping_ = false;
}
