/*
 * Runs the hiring list from touch to hire, leaving wages, availability and the hire itself to
 * HiringRules. The list reports the touched row through its delegate callbacks into touchedRow_,
 * while the layer's own touch handlers measure the finger's travel; onTouchEnded needs both to
 * accept a tap. touchedOK then puts the row in chosenRow_ and opens a dialog, and a yes hires and
 * returns to the main screen if the rules still allow it.
 */
#include "workplace/StoreEmployeeLayer.h"

#include <algorithm>
#include <cmath>

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TapTracker.h"
#include "kit/AlertHandler.h"
#include "workplace/AlertLayerEmployee.h"
#include "workplace/ChildScreenHost.h"
#include "workplace/EmployeeCell.h"
#include "workplace/HiringRules.h"
#include "workplace/ScreenHeader.h"
#include "workplace/StoreEmployeeLayerTags.h"

using namespace engine;
using namespace StoreEmployeeLayerTags;

namespace {

// Indexed by the workplace's numeric value: shop first, then lab.
const char* const kTitles[] = {"title_shop_5.png", "title_study_3.png"};
const char* const kRowPicture = "tmp_maki_1.png";
const char* const kButtonSound = "SE_Button_1.mp3";
constexpr float kMargin = 4;
constexpr float kRowFallbackHeight = 100;

int64_t now()
{
    return Director::instance().wallClock().now();
}

}  // namespace

Ptr<StoreEmployeeLayer> StoreEmployeeLayer::createWithType(int type)
{
    Workplace place;
    if (!workplaceOfType(type, place)) return nullptr;
    return makeObject<StoreEmployeeLayer>(place);
}

StoreEmployeeLayer::~StoreEmployeeLayer()
{
    // The list holds plain pointers to this screen as its source and delegate.
    if (TableView* table = list()) {
        table->setDataSource(nullptr);
        table->setTableDelegate(nullptr);
    }
}

bool StoreEmployeeLayer::init(Workplace place)
{
    if (!Layer::init()) return false;
    place_ = place;
    setContentSize(Director::instance().visibleSize());
    const float top = ScreenHeader::add(this, kTitles[static_cast<int>(place)], [this](Node* s) { touchedBack(s); },
                                        {kTagTitle, kTagBackMenu, kTagBackButton});
    // The header comes first because its lowest edge sets the top of the list.
    buildList(top - kMargin);
    setTouchMode(0, true);
    setTouchEnabled(true);
    // Must follow buildList: the tutorial looks at the list's rows to decide what it can point at.
    createTutorial();
    return true;
}

void StoreEmployeeLayer::buildList(float top)
{
    const float bottom = ScreenHeader::contentBottom();
    // A header reaching below the tab bar's top gives an empty view, not a negative height.
    Ptr<TableView> table = TableView::create(this, Size{contentSize().width, std::max(0.0f, top - bottom)});
    if (!table) return;
    table->setDirection(ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    table->setTableDelegate(this);
    table->setPosition(0, bottom);
    addChild(table, kTagList, kTagList);
    table->reloadData();
}

TableView* StoreEmployeeLayer::list() const
{
    return dynamic_cast<TableView*>(getChildByTag(kTagList));
}

int StoreEmployeeLayer::numberOfCellsInTableView(TableView*)
{
    return HiringRules::rowCount(place_);
}

Size StoreEmployeeLayer::cellSizeForTable(TableView* table)
{
    // Rows as near the picture's height as lets the list show whole rows only, so the list
    // never ends on a row cut in half at its top or at its bottom.
    Ptr<Sprite> row = Sprite::createWithFrameName(kRowPicture);
    const float picture = row ? row->contentSize().height : kRowFallbackHeight;
    const float view = table ? table->viewSize().height : 0;
    // With a picture 100 high, a view of 430 holds 4 rows of 107.5 and a view of 460 holds 5 rows
    // of 92. A view of 40 rounds to 0 rows and is raised to 1, which also keeps the division below
    // valid.
    const float rows = std::max(1.0f, std::round(view / picture));
    return Size{contentSize().width, view > 0 ? view / rows : picture};
}

Ptr<TableViewCell> StoreEmployeeLayer::tableCellAtIndex(TableView* table, int index)
{
    Ptr<EmployeeCell> cell = ptrCast<EmployeeCell>(table->dequeueCell());
    if (!cell) cell = EmployeeCell::create();
    // A dequeued cell may have shown another row, so the row, its availability and its size are
    // set every time.
    cell->setRow(place_, index, HiringRules::isRowAvailable(place_, index), cellSizeForTable(table));
    return cell;
}

void StoreEmployeeLayer::tableCellHighlight(TableView*, TableViewCell* cell)
{
    touchedRow_ = cell->index();
}

void StoreEmployeeLayer::tableCellTouched(TableView* table, TableViewCell* cell)
{
    // Either callback may name the row; the hire itself waits for onTouchEnded.
    tableCellHighlight(table, cell);
}

// --- touches ----------------------------------------------------------------------------------

bool StoreEmployeeLayer::onTouchBegan(const Touch& touch)
{
    touchStart_ = touch.location;
    // touchedRow_ is left alone here, so a row the list has already reported for this touch is
    // kept.
    touchTravel_ = 0;
    showPressed(touch.location);
    return true;
}

void StoreEmployeeLayer::onTouchMoved(const Touch& touch)
{
    // Adds up the path, not the distance from the start: 30 out and 30 back counts as 60, so a
    // drag that returns to the button is no tap.
    touchTravel_ += touch.location.distance(touch.previous);
    if (touchTravel_ > TapTracker::kTapSlop) showPressed(std::nullopt);
}

void StoreEmployeeLayer::onTouchCancelled(const Touch&)
{
    showPressed(std::nullopt);
    touchedRow_ = kNoRow;
    touchTravel_ = 0;
}

void StoreEmployeeLayer::showPressed(std::optional<Point> at)
{
    TableView* table = list();
    if (!table) return;
    // A row scrolled partly out of the list still has a button there, so the point must also lie
    // inside the view. When `at` is empty this is false and *at is not read below.
    const bool inView = at && table->isWorldPointInView(*at);
    for (const Ptr<TableViewCell>& cell : table->liveCells())
        if (auto* row = dynamic_cast<EmployeeCell*>(cell.get()))
            row->setHirePressed(inView && row->isOnHireButton(*at));
}

void StoreEmployeeLayer::onTouchEnded(const Touch& touch)
{
    // Keeps the screen alive until this handler returns, whatever touchedOK sets off.
    Ptr<StoreEmployeeLayer> keep(this);
    const Point end = touch.location;
    showPressed(std::nullopt);
    // The last step is tested on its own because touchTravel_ only grows in onTouchMoved.
    const bool tap = end.distance(touch.previous) <= TapTracker::kTapSlop && touchTravel_ <= TapTracker::kTapSlop;
    // Taken and cleared before any return, so a rejected touch leaves no row behind for the next
    // one.
    const int row = touchedRow_;
    touchedRow_ = kNoRow;
    touchTravel_ = 0;
    if (!tap || row == kNoRow) return;
    TableView* table = list();
    auto* cell = table ? dynamic_cast<EmployeeCell*>(table->cellAtIndex(row)) : nullptr;
    if (cell && table->isWorldPointInView(end) && cell->isOnHireButton(end)) touchedOK(row);
}

// --- hiring -----------------------------------------------------------------------------------

void StoreEmployeeLayer::touchedOK(int row)
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    const std::optional<int> price = HiringRules::getCost(place_, row);
    if (!price || !HiringRules::isRowAvailable(place_, row)) return;
    // The answer arrives in a later callback that is not given the row, so it is kept here.
    chosenRow_ = row;
    const int type = static_cast<int>(place_);
    // Too little money or coins opens the one-button form, which has no handler and so cannot lead
    // to a hire.
    if (!HiringRules::canPay(place_, row)) {
        AlertLayerEmployee::create(type, row, *price, this, "OK", nullptr);
        return;
    }
    AlertLayerEmployee::create(type, row, *price, this, CodeTexts::shown("はい"),
                               alertHandler(this, &StoreEmployeeLayer::menuOKCallback), CodeTexts::shown("いいえ"),
                               alertHandler(this, &StoreEmployeeLayer::menuCancelCallback));
}

void StoreEmployeeLayer::menuOKCallback(Node*)
{
    const int row = chosenRow_;
    // Cleared before hiring, so a second confirmation finds kNoRow and does nothing.
    chosenRow_ = kNoRow;
    // The rules check the wage again: nobody is hired who cannot be paid now.
    if (row == kNoRow || !HiringRules::hire(place_, row, now())) return;
    createNextLayer(ChildScreenHost::kScreenMain);
}

void StoreEmployeeLayer::menuCancelCallback(Node*)
{
    chosenRow_ = kNoRow;
}

int StoreEmployeeLayer::getCost(int row, bool) const
{
    return HiringRules::getCost(place_, row).value_or(-1);
}

int StoreEmployeeLayer::getTimeEmployeeSpeedUp() const
{
    return HiringRules::getTimeEmployeeSpeedUp(now());
}

int StoreEmployeeLayer::getTimeResearchWorkerSpeedUp() const
{
    return HiringRules::getTimeResearchWorkerSpeedUp(now());
}

void StoreEmployeeLayer::touchedBack(Node*)
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    createNextLayer(ChildScreenHost::kScreenMain);
}

void StoreEmployeeLayer::createNextLayer(int code, bool cleanup)
{
    // Removal from the parent may drop the last other reference, so this one holds the screen
    // until the end.
    Ptr<StoreEmployeeLayer> self(this);
    ChildScreenHost* host = ChildScreenHost::enclosing(parent());
    // Without a host, or when the new screen was not built, this one stays in place.
    if (!host || !host->createNextLayer(code)) return;
    // The parent is checked again since the host may already have detached this screen.
    if (parent()) removeFromParent(cleanup);
}
