/*
 * Builds the help list over the shared screen frame and answers for its table as both data source
 * and delegate. init puts up the background, title bar and back button, measures a row, then has
 * the table built, which already asks this layer for sizes and rows. Touching a row lays its page
 * over the list, which stays in place beneath. The back button asks for the task menu to be
 * reopened and takes this layer off its parent. Scrolling is held between the offset noted at the
 * end of init and 0.
 */
#include "rewards/HowToPlayListLayer.h"

#include <algorithm>

#include "catalogue/HowToPlayData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "rewards/HowToPlayDetailLayer.h"
#include "rewards/ListScreenFrame.h"
#include "rewards/TaskMenuReturn.h"

using namespace engine;

namespace {
const char* kHeaderFrame = "title_menu_2.png";
const char* kRowFrame = "tmp_maki_2.png";
constexpr float kFontSize = 20;
constexpr Color3 kTitleColor{255, 218, 164};
}  // namespace

Ptr<HowToPlayListLayer> HowToPlayListLayer::create()
{
    return makeObject<HowToPlayListLayer>();
}

bool HowToPlayListLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    setTouchMode(kTouchPriority, true);
    setTouchEnabled(true);

    ListScreenFrame::addBackground(this, kTagBack, kTagVeil);
    Sprite* header = ListScreenFrame::addHeader(this, kHeaderFrame, kTagHeader);
    ListScreenFrame::addBackButton(
        this, header, [this] { touchedBack(); }, kTagBackMenu);

    // A row is as wide as the screen and as high as its picture. This has to come before addList,
    // which loads the table at once and so asks cellSizeForTable for the size.
    if (Ptr<Sprite> row = Sprite::createWithFrameName(kRowFrame)) rowSize_ = {win.width, row->contentSize().height};

    TableView* table = ListScreenFrame::addList(this, this, this, header, kTouchPriority, kTagTable);
    if (!table) return false;
    // The table has just been loaded and nobody has dragged it yet, so this is the offset that
    // shows the top row. scrollViewDidScroll uses it as one of its two limits.
    initialOffsetY_ = table->contentOffset().y;
    return true;
}

TableView* HowToPlayListLayer::table() const
{
    return dynamic_cast<TableView*>(getChildByTag(kTagTable));
}

void HowToPlayListLayer::touchedBack()
{
    // Removal can drop the last reference to this layer while its own button callback is still
    // running; keep holds it until the method returns.
    Ptr<HowToPlayListLayer> keep(this);
    CommonFunction::myEffectPlayWithFile(ListScreenFrame::kButtonSound);
    // Has to come before removeFromParent, since parent() is no longer there to pass on
    // afterwards.
    TaskMenuReturn::reopenTaskMenu(parent());
    removeFromParent();
}

Size HowToPlayListLayer::cellSizeForTable(TableView*)
{
    return rowSize_;
}

int HowToPlayListLayer::numberOfCellsInTableView(TableView*)
{
    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    return pages ? pages->getDescCount() : 0;
}

Ptr<TableViewCell> HowToPlayListLayer::tableCellAtIndex(TableView* table, int index)
{
    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    // Rows count from 0 and help records from 1, so row 0 shows the title of record 1.
    std::string title = pages ? pages->getTitle(index + 1).asString() : "";
    Ptr<TableViewCell> cell = table->dequeueCell();
    if (cell) {
        // A reused cell still carries the title of the row it showed before. The picture is the
        // same for all rows, so the text is all that changes.
        if (auto* label = dynamic_cast<Label*>(cell->getChildByTag(kTagRowTitle))) label->setString(title);
        return cell;
    }
    cell = TableViewCell::create();
    Ptr<Sprite> back = Sprite::createWithFrameName(kRowFrame);
    Size backSize = back ? back->contentSize() : rowSize_;
    if (back) {
        back->setAnchorPoint({0, 0});
        back->setPosition(0, 0);
        cell->addChild(back, kTagRowBack, kTagRowBack);
    }
    if (Ptr<Label> label = Label::create(title, GameConstants::kFonts[GameConstants::kTextFont], kFontSize)) {
        label->setColor(kTitleColor);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(backSize.width / 2, backSize.height / 2);
        cell->addChild(label, kTagRowTitle, kTagRowTitle);
    }
    return cell;
}

void HowToPlayListLayer::tableCellTouched(TableView*, TableViewCell* cell)
{
    CommonFunction::myEffectPlayWithFile(ListScreenFrame::kButtonSound);
    touchedIndex_ = cell->index();
    // The open page is found by its tag, so a second touch while one is up opens no other page,
    // though the sound has played and touchedIndex_ has changed.
    if (getChildByTag(kTagDetail)) return;
    if (Ptr<HowToPlayDetailLayer> page = HowToPlayDetailLayer::create(touchedIndex_))
        addChild(page, kTagDetail, kTagDetail);
}

void HowToPlayListLayer::scrollViewDidScroll(ScrollView* view)
{
    // Never past either end: between the first offset (the top row shown) and 0.
    if (clamping_) return;
    Point offset = view->contentOffset();
    // min and max put the limits in order whatever the sign of the first offset: -300 (list taller
    // than the view) allows -300 to 0, while 120 (shorter list) allows 0 to 120.
    float y = std::clamp(offset.y, std::min(initialOffsetY_, 0.0f), std::max(initialOffsetY_, 0.0f));
    if (y == offset.y) return;
    // Setting the offset can call this method again from inside; the flag makes that inner call
    // return at once.
    clamping_ = true;
    view->setContentOffset({offset.x, y}, false);
    clamping_ = false;
}
