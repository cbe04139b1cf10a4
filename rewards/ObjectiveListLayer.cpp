/*
 * Shows the objectives as a fixed list of ten rows over the shared screen frame, acting as the
 * table's data source and delegate. Rows are made in two steps: buildRow creates the parts once
 * for a new cell, and fillRow sets whatever depends on the objective, for new and reused cells
 * alike. The state comes from three places: the saved attained mark, the objective's text and the
 * amount still missing. Touching a row just records its index. The back button asks for the task
 * menu to be reopened and takes this layer off its parent.
 */
#include "rewards/ObjectiveListLayer.h"

#include <algorithm>

#include "catalogue/CodeTexts.h"
#include "catalogue/ObjectiveData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "objectives/ObjectiveHandler.h"
#include "rewards/ListScreenFrame.h"
#include "rewards/TaskMenuReturn.h"
#include "save/ObjectiveStore.h"

using namespace engine;

namespace {
const char* kHeaderFrame = "title_menu_3.png";
const char* kRowFrame = "tmp_maki_2.png";
const char* kBadgeFrame = "menu_clear.png";
constexpr float kBadgeX = 0.1109375f;
constexpr float kFontSize = 20;
constexpr Color3 kTitleColor{255, 218, 164};
constexpr Color3 kRemainingColor{255, 255, 0};

// The name is turned into a string on the first call and shared by later ones, so making a label
// does not build it again.
const std::string& font()
{
    static const std::string f = GameConstants::kFonts[GameConstants::kTextFont];
    return f;
}

Ptr<Label> makeLabel(Color3 color)
{
    Ptr<Label> label = Label::create("", font(), kFontSize, {0, 0}, TextAlignment::Left, VerticalTextAlignment::Top);
    if (label) {
        label->setColor(color);
        // Anchored at the left edge and half height, so the text grows to the right and its left
        // edge stays put whatever its length. fillRow's heights count on the vertical middle.
        label->setAnchorPoint({0, 0.5f});
    }
    return label;
}
}  // namespace

Ptr<ObjectiveListLayer> ObjectiveListLayer::create()
{
    return makeObject<ObjectiveListLayer>();
}

bool ObjectiveListLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    setTouchMode(kTouchPriority, true);
    setTouchEnabled(true);

    ListScreenFrame::addBackground(this, kTagBack, kTagVeil);
    Sprite* header = ListScreenFrame::addHeader(this, kHeaderFrame, kTagHeader);
    ListScreenFrame::addBackButton(
        this, header, [this] { touchedBack(); }, kTagBackMenu);

    // Must be set before addList, which loads the table and so asks for this size straight away.
    // fillRow also takes the row's middle from it.
    if (Ptr<Sprite> row = Sprite::createWithFrameName(kRowFrame)) rowSize_ = {win.width, row->contentSize().height};

    TableView* table = ListScreenFrame::addList(this, this, this, header, kTablePriority, kTagTable);
    if (!table) return false;
    // Taken before any drag, so it is the offset with the top row in view and serves as a limit in
    // scrollViewDidScroll.
    initialOffsetY_ = table->contentOffset().y;
    return true;
}

TableView* ObjectiveListLayer::table() const
{
    return dynamic_cast<TableView*>(getChildByTag(kTagTable));
}

void ObjectiveListLayer::touchedBack()
{
    // Called from the layer's own back button, so a reference is held until the end in case
    // removeFromParent drops the last one.
    Ptr<ObjectiveListLayer> keep(this);
    CommonFunction::myEffectPlayWithFile(ListScreenFrame::kButtonSound);
    // The parent is needed here, so this comes before the layer is removed from it.
    TaskMenuReturn::reopenTaskMenu(parent());
    removeFromParent();
}

Size ObjectiveListLayer::cellSizeForTable(TableView*)
{
    return rowSize_;
}

Ptr<TableViewCell> ObjectiveListLayer::tableCellAtIndex(TableView* table, int index)
{
    Ptr<TableViewCell> cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        buildRow(cell.get());
    }
    // Runs for reused cells too, which still show the badge and texts of another row.
    fillRow(cell.get(), index);
    return cell;
}

// Creates the parts without texts or state. A picture or label that cannot be made is left out,
// and fillRow checks for each part before using it.
void ObjectiveListLayer::buildRow(TableViewCell* cell)
{
    Ptr<Sprite> back = Sprite::createWithFrameName(kRowFrame);
    Size backSize = back ? back->contentSize() : rowSize_;
    if (back) {
        back->setAnchorPoint({0, 0});
        back->setPosition(0, 0);
        cell->addChild(back, kTagRowBack, kTagRowBack);
    }
    float textX = kBadgeX * backSize.width;
    if (Ptr<Sprite> badge = Sprite::createWithFrameName(kBadgeFrame)) {
        badge->setAnchorPoint({0, 0.5f});
        badge->setPosition(kBadgeX * backSize.width, backSize.height / 2);
        // The texts start at the badge's right edge: in a row 640 wide the badge is at 71, and if
        // it is 40 wide the texts begin at 111. That room is kept in rows whose badge is hidden,
        // so the titles line up. Without a badge picture they begin at 71.
        textX = badge->position().x + badge->contentSize().width;
        cell->addChild(badge, kTagRowBadge, kTagRowBadge);
    }
    if (Ptr<Label> title = makeLabel(kTitleColor)) {
        title->setPosition(textX, backSize.height / 2);
        cell->addChild(title, kTagRowTitle, kTagRowTitle);
    }
    if (Ptr<Label> line = makeLabel(kRemainingColor)) {
        line->setPosition(textX, backSize.height / 2);
        cell->addChild(line, kTagRowRemaining, kTagRowRemaining);
    }
}

void ObjectiveListLayer::fillRow(TableViewCell* cell, int index)
{
    // Texts and remaining amounts are asked for by number from 1, the saved mark by index from 0:
    // row 0 reads mark 0 and text 1.
    int n = index + 1;
    ObjectiveData* table = ObjectiveData::sharedObjectiveData();
    // A saved value other than 1 counts as not attained.
    bool attained = PrivateUserDefault::getAttainObjective(index) == 1;
    float half = rowSize_.height / 2;
    // Set both ways, since a reused cell may come from a row in the other state.
    if (Node* badge = cell->getChildByTag(kTagRowBadge)) badge->setVisible(attained);
    // The title and the line under it share the row's middle; an attained row's title is alone.
    auto* line = dynamic_cast<Label*>(cell->getChildByTag(kTagRowRemaining));
    // The text goes in first because the line's height is measured just below.
    if (line) line->setString(CodeTexts::format("達成まであと%d", ObjectiveHandler::remaining(n)));
    float lineHeight = line && !attained ? line->contentSize().height : 0;
    if (auto* title = dynamic_cast<Label*>(cell->getChildByTag(kTagRowTitle))) {
        title->setString(CodeTexts::format("【%s】", table ? table->getText(n).asString().c_str() : ""));
        title->setPosition(title->position().x, half + lineHeight / 2);
    }
    if (line) {
        line->setPosition(line->position().x, half - line->contentSize().height / 2);
        line->setVisible(!attained);
    }
}

void ObjectiveListLayer::tableCellTouched(TableView*, TableViewCell* cell)
{
    touchedIndex_ = cell->index();
}

void ObjectiveListLayer::scrollViewDidScroll(ScrollView* view)
{
    // Never past either end: between the first offset (the top row shown) and 0.
    if (clamping_) return;
    Point offset = view->contentOffset();
    // The first offset can be negative or positive, so min and max order the limits: from -150 the
    // list moves between -150 and 0, from 90 between 0 and 90.
    float y = std::clamp(offset.y, std::min(initialOffsetY_, 0.0f), std::max(initialOffsetY_, 0.0f));
    if (y == offset.y) return;
    // setContentOffset can report a scroll of its own; the flag stops that nested call from
    // correcting again.
    clamping_ = true;
    view->setContentOffset({offset.x, y}, false);
    clamping_ = false;
}
