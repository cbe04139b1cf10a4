/*
 * Runs the two scrolling lists of the set builder, the items and the recommended sets, as children
 * of a screen it does not own. It builds both into the same area and shows one at a time, with
 * itemListShown_ recording which. As delegate of both tables it remembers the row last touched in
 * each, and tapAt later passes the tap to that row's cell. It also supplies the item list's cells,
 * while recommendSource_ supplies the other's. Nodes are looked up by tag on each use, so a
 * missing one is skipped.
 */
#include "shop/SetBuilderLists.h"

#include <algorithm>

#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "save/SaleStore.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "workplace/RecommendDataSoruce.h"
#include "workplace/StoreListCell.h"
#include "workplace/StoreRecommendListCell.h"

using namespace engine;
namespace Tags = StoreSetOnigiriLayerTags;

namespace {
const char* const kListFrame = "tmp_maki_top_1.png";
const char* const kRowPicture = "tmp_maki_in.png";
const char* const kTabBar = "main_btn_back.png";

int recommendCount()
{
    RecommendData* data = RecommendData::sharedRecommendData();
    return data ? data->getCountOfReccomend() : 0;
}
}  // namespace

SetBuilderLists::~SetBuilderLists()
{
    // The lists hold plain pointers to this as their source and delegate.
    for (int tag : {Tags::kTagItemList, Tags::kTagRecommendList}) {
        if (auto* table = dynamic_cast<TableView*>(screen_.getChildByTag(tag))) {
            // The source is cleared only where it is this object, as the recommended sets draw
            // from recommendSource_. The delegate is this object for both lists.
            if (table->dataSource() == this) table->setDataSource(nullptr);
            table->setTableDelegate(nullptr);
        }
    }
}

void SetBuilderLists::build(Size win)
{
    // Right under the frame, so the wall behind does not show between them.
    Node* frame = screen_.getChildByTag(Tags::kTagFrame);
    float top = frame ? frame->boundingBox().minY() : win.height / 2;
    // The list area ends above the advertisement strip and the scaled tab bar. The bar's sprite is
    // created only to be measured and is never added to the screen.
    float bottom = CommonFunction::getAdHeight();
    if (Ptr<Sprite> bar = Sprite::createWithFrameName(kTabBar))
        bottom += bar->contentSize().height * CommonFunction::getButtonScale();

    float frameHeight = 0;
    for (int tag : {Tags::kTagListTopFrame, Tags::kTagListBottomFrame}) {
        Ptr<Sprite> edge = Sprite::createWithFrameName(kListFrame);
        if (!edge) continue;
        frameHeight = edge->contentSize().height;
        float y = tag == Tags::kTagListTopFrame ? top - frameHeight / 2 : bottom + frameHeight / 2;
        edge->setPosition(win.width / 2, y);
        // One picture serves both edges, turned upside down for the lower one.
        edge->setFlipY(tag == Tags::kTagListBottomFrame);
        screen_.addChild(edge, tag, tag);
    }
    // Both edges take their height out of the list. With top 600, bottom 100 and a frame height of
    // 20, the list starts at 120 and is 600 - 20 - 120 = 460 high.
    float listBottom = bottom + frameHeight;
    // Keeps the height from going negative when the space between top and bottom is too small for
    // the frames.
    float listHeight = std::max(0.0f, top - frameHeight - listBottom);

    Ptr<TableView> list = TableView::create(this, Size{win.width, listHeight});
    if (!list) return;
    list->setDirection(ScrollView::Direction::Vertical);
    list->setVerticalFillOrder(TableView::FillOrder::TopDown);
    list->setTableDelegate(this);
    list->setPosition(0, listBottom);
    // The item list must be on the screen before setRecommendList runs, because that copies its
    // position.
    screen_.addChild(list, Tags::kTagItemList, Tags::kTagItemList);
    list->reloadData();

    recommendSource_ = RecommendDataSoruce::create();
    Ptr<TableView> sets = TableView::create(recommendSource_.get(), Size{win.width, listHeight});
    if (!sets) return;
    sets->setDirection(ScrollView::Direction::Vertical);
    sets->setVerticalFillOrder(TableView::FillOrder::TopDown);
    setRecommendList(sets);
    sets->reloadData();
}

// Replaces the recommended list, or just removes it when given null. The new one takes the item
// list's place and the visibility that matches the current mode, so it can be swapped in while
// either list is showing.
void SetBuilderLists::setRecommendList(const Ptr<TableView>& list)
{
    screen_.removeChildByTag(Tags::kTagRecommendList);
    if (!list) return;
    if (TableView* items = itemList()) list->setPosition(items->position());
    list->setTableDelegate(this);
    list->setVisible(!itemListShown_);
    screen_.addChild(list, Tags::kTagRecommendList, Tags::kTagRecommendList);
}

TableView* SetBuilderLists::itemList() const
{
    return dynamic_cast<TableView*>(screen_.getChildByTag(Tags::kTagItemList));
}

void SetBuilderLists::toggle()
{
    // The list now shown decides the direction. Both edge frames go with the item list, and only
    // the button leading to the other list stays visible.
    bool toRecommend = itemListShown_;
    for (int tag : {Tags::kTagItemList, Tags::kTagListTopFrame, Tags::kTagListBottomFrame})
        if (Node* n = screen_.getChildByTag(tag)) n->setVisible(!toRecommend);
    if (Node* n = screen_.getChildByTag(Tags::kTagRecommendList)) n->setVisible(toRecommend);
    if (Node* menu = screen_.getChildByTag(Tags::kTagSwitchMenu)) {
        if (Node* b = menu->getChildByTag(Tags::kTagToRecommendButton)) b->setVisible(!toRecommend);
        if (Node* b = menu->getChildByTag(Tags::kTagToItemsButton)) b->setVisible(toRecommend);
    }
    itemListShown_ = !toRecommend;
}

// Redraws just the recommended rows whose set contains item no, after something about that item
// has changed.
void SetBuilderLists::refreshRecommendRowsWith(int no)
{
    auto* list = dynamic_cast<TableView*>(screen_.getChildByTag(Tags::kTagRecommendList));
    RecommendData* data = RecommendData::sharedRecommendData();
    if (!list || !data) return;
    // Stops at the research level reached or at the number of sets, whichever is lower. Level 3
    // with 10 sets checks levels 1 to 3.
    int levels =
        std::min(PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kMarketResearch)), recommendCount());
    for (int level = 1; level <= levels; ++level) {
        std::vector<int> set = data->getItemNumbersByLevel(level);
        // Levels count from 1 and rows from 0, so a match at level 2 updates row 1.
        if (std::find(set.begin(), set.end(), no) != set.end()) list->updateCellAtIndex(level - 1);
    }
}

// Relies on the row stored by the highlight or touch callback; the point then lets the cell work
// out what was hit.
void SetBuilderLists::tapAt(Point p)
{
    if (itemListShown_) {
        TableView* list = itemList();
        auto* cell = list ? dynamic_cast<StoreListCell*>(list->cellAtIndex(itemListRow_)) : nullptr;
        // A cell can reach past the list's visible window, so a tap outside that window is not
        // passed on.
        if (cell && list->isWorldPointInView(p)) cell->menuItemTapped(p, StoreListCell::kTypeSetBuilder, itemListRow_);
    } else {
        auto* list = dynamic_cast<TableView*>(screen_.getChildByTag(Tags::kTagRecommendList));
        auto* cell = list ? dynamic_cast<StoreRecommendListCell*>(list->cellAtIndex(recommendListRow_)) : nullptr;
        if (cell && list->isWorldPointInView(p)) cell->menuItemTapped(p, StoreRecommendListCell::kTypeSetBuilder);
    }
}

void SetBuilderLists::forgetTouch()
{
    // -1 stands for no remembered row, so a later tap does not act on an old one.
    itemListRow_ = -1;
    recommendListRow_ = -1;
}

int SetBuilderLists::numberOfCellsInTableView(TableView*)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    int count = data ? data->getOnigiriDataCount() : 0;
    // Division rounds down and one row is added. With 4 tiles to a row, 10 items give 3 rows, 8
    // items also give 3, and an empty catalogue gives 1.
    return count / StoreListCell::kTilesPerRow + 1;
}

Size SetBuilderLists::cellSizeForTable(TableView*)
{
    Size win = Director::instance().visibleSize();
    Ptr<Sprite> row = Sprite::createWithFrameName(kRowPicture);
    return Size{win.width, row ? row->contentSize().height : 0};
}

Ptr<TableViewCell> SetBuilderLists::tableCellAtIndex(TableView* table, int index)
{
    Ptr<StoreListCell> cell = ptrCast<StoreListCell>(table->dequeueCell());
    if (!cell) cell = StoreListCell::create();
    // Runs for reused and new cells alike, since a reused cell still carries the contents of its
    // former row.
    cell->setStyle(StoreListCell::kStyleList, index, cellSizeForTable(table));
    return cell;
}

void SetBuilderLists::tableCellHighlight(TableView* table, TableViewCell* cell)
{
    if (table->tag() == Tags::kTagItemList)
        itemListRow_ = cell->index();
    else
        recommendListRow_ = cell->index();
}

// Records the row just as a highlight does, so tapAt finds it whichever callback came.
void SetBuilderLists::tableCellTouched(TableView* table, TableViewCell* cell)
{
    tableCellHighlight(table, cell);
}

float SetBuilderLists::minimumListOffset(TableView* table)
{
    // The lowest offset still filling the window: a view of 460 over content of 1000 gives -540. A
    // positive result means the content is shorter than the view.
    return table->viewSize().height - table->scrollContentSize().height;
}

void SetBuilderLists::scrollViewDidScroll(ScrollView* view)
{
    auto* table = dynamic_cast<TableView*>(view);
    // clamping_ makes this return at once if setting the offset below reports another scroll.
    if (!table || clamping_) return;
    float low = minimumListOffset(table);
    if (low > 0) return;  // shorter than its window: the list keeps to the top
    Point offset = table->contentOffset();
    // Holds the offset between low and 0: with low at -540, 30 becomes 0 and -600 becomes -540.
    // std::clamp needs low to be no greater than 0, which the return above ensures.
    float y = std::clamp(offset.y, low, 0.0f);
    if (y == offset.y) return;
    clamping_ = true;
    table->setContentOffset(Point{offset.x, y});
    clamping_ = false;
}
