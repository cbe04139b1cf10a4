#include "tests/shop/WorkplaceSession.h"

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/TabScreenFactory.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TableView.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreEmployeeLayerTags.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/StoreInvestLayerTags.h"
#include "workplace/Workplace.h"

using engine::Ptr;

Ptr<LabTabStandIn> LabTabStandIn::create()
{
    return engine::makeObject<LabTabStandIn>();
}

bool LabTabStandIn::init()
{
    if (!Layer::init()) return false;
    setContentSize(engine::Director::instance().visibleSize());
    return createNextLayer(kScreenMain);
}

// The code serves as the child's tag and as its z-order. The new screen is built before the old
// one with the same code is removed, so an unknown code or a failed build returns false and leaves
// the children and screenCode as they were. Screens with other codes stay; removing them is up to
// the caller.
bool LabTabStandIn::createNextLayer(int code)
{
    Ptr<engine::Node> screen;
    const int lab = static_cast<int>(Workplace::kLab);
    if (code == kScreenMain) screen = ProbeScreen::create(code);
    if (code == kScreenInvest) screen = StoreInvestLayer::createWithType(lab);
    if (code == kScreenEmployee) screen = StoreEmployeeLayer::createWithType(lab);
    if (!screen) return false;
    removeChildByTag(code);
    addChild(screen, code, code);
    // The probe is held as a plain Node, so touch is switched on just for a screen that turns out
    // to be a Layer.
    if (auto* layer = dynamic_cast<engine::Layer*>(screen.get())) layer->setTouchEnabled(true);
    screenCode = code;
    return true;
}

void WorkplaceSession::SetUp()
{
    ShellFixture::SetUp();
    // Set before startGame so that the tabs built during the start already come from this builder.
    TabScreenFactory::setBuilderForTests([](int tag) -> Ptr<engine::Node> {
        if (tag == GameLayer::kTagStoreLayer) return StoreLayer::create();
        if (tag == GameLayer::kTagStudyLayer) return LabTabStandIn::create();
        return ProbeScreen::create(tag);
    });
    startGame();
    skipOpening();
    // Drops the sounds of the start and the opening, so that a test counts its own.
    sounds();
}

// Null when there is no shell, when the tab is not present, or when the node under that tag is of
// another type.
StoreLayer* WorkplaceSession::shopTab() const
{
    return shell() ? dynamic_cast<StoreLayer*>(shell()->getChildByTag(GameLayer::kTagStoreLayer)) : nullptr;
}

LabTabStandIn* WorkplaceSession::labTab() const
{
    return shell() ? dynamic_cast<LabTabStandIn*>(shell()->getChildByTag(GameLayer::kTagStudyLayer)) : nullptr;
}

// Going to the recipe tab first makes the change back a real switch, which builds the shop tab
// anew. Screens fetched before this call belong to the old tab and must be looked up again.
void WorkplaceSession::reopenShop()
{
    shell()->changeLayer(GameLayer::kTagRecipeLayer);
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(1);
    ASSERT_NE(shopTab(), nullptr);
}

// Both keys are stored before the tab is rebuilt, because the floor's buttons take their locked
// state when it is built. ASSERT macros return from the function they stand in, which is why the
// helpers that use them return void.
void WorkplaceSession::openShopButton(int button)
{
    PrivateUserDefault::setFunctionStoreInvest(1);
    PrivateUserDefault::setFunctionStoreEmployee(1);
    reopenShop();
    tap("1/3/3/" + std::to_string(StoreMainLayerTags::kTagMenu) + "/" + std::to_string(button));
    sounds();
}

void WorkplaceSession::openShopInvest()
{
    openShopButton(StoreMainLayerTags::kTagInvestButton);
    ASSERT_NE(invest(), nullptr);
}

void WorkplaceSession::openShopEmployee()
{
    openShopButton(StoreMainLayerTags::kTagStaffButton);
    ASSERT_NE(employee(), nullptr);
}

void WorkplaceSession::openLabInvest()
{
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    ASSERT_NE(labTab(), nullptr);
    ASSERT_TRUE(labTab()->createNextLayer(ChildScreenHost::kScreenInvest));
    // createNextLayer removes a child with the same code and no other, so the main screen has to
    // be taken away here to leave the investment screen alone in the tab.
    labTab()->removeChildByTag(ChildScreenHost::kScreenMain);
    driver_->runFrames(1);
    ASSERT_NE(invest(), nullptr);
}

void WorkplaceSession::openLabEmployee()
{
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    ASSERT_NE(labTab(), nullptr);
    ASSERT_TRUE(labTab()->createNextLayer(ChildScreenHost::kScreenEmployee));
    labTab()->removeChildByTag(ChildScreenHost::kScreenMain);
    driver_->runFrames(1);
    ASSERT_NE(employee(), nullptr);
}

// Looks in the shop tab first and then in the lab tab, since both hold the screen under the same
// tag. The casts give the two tab types one common pointer type for the list.
StoreInvestLayer* WorkplaceSession::invest() const
{
    for (engine::Node* tab : {static_cast<engine::Node*>(shopTab()), static_cast<engine::Node*>(labTab())})
        if (tab)
            if (auto* screen = dynamic_cast<StoreInvestLayer*>(tab->getChildByTag(ChildScreenHost::kScreenInvest)))
                return screen;
    return nullptr;
}

StoreEmployeeLayer* WorkplaceSession::employee() const
{
    for (engine::Node* tab : {static_cast<engine::Node*>(shopTab()), static_cast<engine::Node*>(labTab())})
        if (tab)
            if (auto* screen = dynamic_cast<StoreEmployeeLayer*>(tab->getChildByTag(ChildScreenHost::kScreenEmployee)))
                return screen;
    return nullptr;
}

// An investment screen must be open already. The department number is itself the tag of its button
// in the menu.
void WorkplaceSession::tapDepartment(int department)
{
    engine::Node* menu = invest()->getChildByTag(StoreInvestLayerTags::kTagDepartmentMenu);
    ASSERT_NE(menu, nullptr);
    engine::Node* button = menu->getChildByTag(department);
    ASSERT_NE(button, nullptr);
    driver_->touch(button->worldBoundingBox().center());
    driver_->runFrames(1);
}

engine::Node* WorkplaceSession::overlay(int tag) const
{
    return main() ? main()->getChildByTag(tag) : nullptr;
}

void WorkplaceSession::pressDialog(int overlayTag, int menuTag, int buttonTag)
{
    engine::Node* dialog = overlay(overlayTag);
    ASSERT_NE(dialog, nullptr) << overlayTag;
    engine::Node* menu = dialog->getChildByTag(menuTag);
    ASSERT_NE(menu, nullptr);
    engine::Node* button = menu->getChildByTag(buttonTag);
    ASSERT_NE(button, nullptr) << buttonTag;
    driver_->touch(button->worldBoundingBox().center());
    driver_->runFrames(1);
}

engine::TableView* WorkplaceSession::list() const
{
    StoreEmployeeLayer* screen = employee();
    return screen ? screen->list() : nullptr;
}

// Null when there is no list, no cell for the row, or no child with that tag, so callers check one
// result.
engine::Node* WorkplaceSession::rowChild(int row, int tag) const
{
    engine::TableView* table = list();
    engine::Node* cell = table ? table->cellAtIndex(row) : nullptr;
    return cell ? cell->getChildByTag(tag) : nullptr;
}

void WorkplaceSession::touchHire(int row)
{
    engine::TableView* table = list();
    ASSERT_NE(table, nullptr);
    const engine::Rect cell = table->cellRect(row);
    // Brings the top edge of the row to the top of the view. With a view 300 high and a row at y =
    // 500 that is 60 high, the offset is 300 - 560 = -260, and the row's top lands at 560 - 260 =
    // 300.
    table->setContentOffset({0, table->viewSize().height - (cell.origin.y + cell.size.height)});
    // The frame lets the list settle at its new offset before the row's cell is looked up.
    driver_->runFrames(1);
    engine::Node* hire = rowChild(row, StoreEmployeeLayerTags::kTagHireButton);
    ASSERT_NE(hire, nullptr) << "row " << row;
    driver_->touch(hire->worldBoundingBox().center());
    driver_->runFrames(1);
}

std::string WorkplaceSession::shopBackground() const
{
    engine::Node* back = shopTab() ? shopTab()->getChildByTag(StoreLayer::kTagBackground) : nullptr;
    return back ? back->describe() : "";
}
