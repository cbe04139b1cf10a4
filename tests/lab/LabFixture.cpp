/*
 * Brings the running game into known lab states and works its screens by touch. Tabs are built
 * through a test builder, and the open helpers switch tabs to get a fresh one. Lookups such as
 * lab(), card() and overlay() search the live tree on each call, so a result must be fetched again
 * once a screen has changed. Other helpers write the save directly, and tests call them before
 * opening the lab so that it starts from those values.
 */
#include "tests/lab/LabFixture.h"

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/TabScreenFactory.h"
#include "common/OverlayTags.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "lab/RecipeLayer.h"
#include "lab/RecipeLayerTags.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/ResearchStore.h"
#include "shop/StoreLayer.h"
#include "workplace/AlertLayerOrderRecipeTags.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/OnigiriDetailLayerTags.h"
#include "workplace/StoreListCell.h"

void LabFixture::SetUp()
{
    ShellFixture::SetUp();
    // Set before startGame(), so that the tabs the game opens come from this builder.
    TabScreenFactory::setBuilderForTests([](int tag) -> engine::Ptr<engine::Node> {
        switch (tag) {
            case GameLayer::kTagStoreLayer:
                return StoreLayer::create();
            case GameLayer::kTagStudyLayer:
                return StudyLayer::create();
            case GameLayer::kTagRecipeLayer:
                return RecipeLayer::createWithType(RecipeLayer::kTypeBook);
            default:
                return ProbeScreen::create(tag);
        }
    });
    startGame();
    skipOpening();
}

void LabFixture::openLab()
{
    // Going through the shop first makes the next switch a real change even when the lab is
    // already open.
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(1);
    ASSERT_NE(lab(), nullptr);
}

void LabFixture::openRecipeBook()
{
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    shell()->changeLayer(GameLayer::kTagRecipeLayer);
    driver_->runFrames(1);
    ASSERT_NE(recipeBook(), nullptr);
}

StudyMainLayer* LabFixture::lab() const
{
    // Gives null without a shell, with a lab tab of another type, and while another screen, such
    // as hiring, takes the lab's place in the tab.
    auto* tab = shell() ? dynamic_cast<StudyLayer*>(shell()->getStudyLayer()) : nullptr;
    return tab ? tab->getStudyMainLayer() : nullptr;
}

RecipeLayer* LabFixture::orderList() const
{
    return lab() ? lab()->getRecipeLayer() : nullptr;
}

RecipeLayer* LabFixture::recipeBook() const
{
    return shell() ? dynamic_cast<RecipeLayer*>(shell()->getRecipeLayer()) : nullptr;
}

engine::Node* LabFixture::overlay(int tag) const
{
    return HelloWorld::sharedHelloWorldLayer()->getChildByTag(tag);
}

OnigiriDetailLayer* LabFixture::card() const
{
    return dynamic_cast<OnigiriDetailLayer*>(overlay(OverlayTags::kItemCard));
}

engine::Node* LabFixture::labButton(int tag) const
{
    engine::Node* menu = lab() ? lab()->getChildByTag(StudyMainLayerTags::kMenu) : nullptr;
    return menu ? menu->getChildByTag(tag) : nullptr;
}

void LabFixture::press(engine::Node* node)
{
    // A fatal assertion returns from this helper alone, so the calling test carries on after a
    // failure here.
    ASSERT_NE(node, nullptr);
    // Checks every ancestor too, because a node can be visible itself and still sit in a hidden
    // parent.
    for (engine::Node* n = node; n; n = n->parent()) ASSERT_TRUE(n->isVisible()) << "pressing a hidden button";
    driver_->touch(node->worldBoundingBox().center());
    driver_->runFrames(1);
}

void LabFixture::pressOverlay(int overlayTag, int menuTag, int buttonTag)
{
    engine::Node* dialog = overlay(overlayTag);
    ASSERT_NE(dialog, nullptr) << "no overlay " << overlayTag;
    engine::Node* menu = dialog->getChildByTag(menuTag);
    ASSERT_NE(menu, nullptr);
    press(menu->getChildByTag(buttonTag));
}

engine::Point LabFixture::tileCentre(RecipeLayer* list, int no)
{
    engine::TableView* grid = list->grid();
    // Items count from 1, rows and columns from 0. With 4 tiles per row, item 6 would be row 1,
    // column 1.
    const int row = (no - 1) / StoreListCell::kTilesPerRow;
    const engine::Rect cell = grid->cellRect(row);
    // Lines up the cell's top edge with the top of the view: a cell at y 300 of height 80 in a
    // view of height 200 gives 200 - 380 = -180.
    grid->setContentOffset({0, grid->viewSize().height - (cell.origin.y + cell.size.height)});
    driver_->runFrames(1);
    auto* cellNode = dynamic_cast<StoreListCell*>(grid->cellAtIndex(row));
    // Not an ASSERT, since those need a function returning void. A missing cell fails the test and
    // gives a default point.
    EXPECT_NE(cellNode, nullptr) << "row " << row << " not in view";
    if (!cellNode) return {};
    return cellNode->getOnigiriMenuItem(row, (no - 1) % StoreListCell::kTilesPerRow)->worldBoundingBox().center();
}

void LabFixture::tapTile(RecipeLayer* list, int no)
{
    driver_->touch(tileCentre(list, no));
    driver_->runFrames(1);
}

void LabFixture::orderFromList(int no)
{
    press(lab()->getButtonOrderRecipe());
    ASSERT_NE(orderList(), nullptr);
    tapTile(orderList(), no);
    ASSERT_NE(card(), nullptr);
    pressOverlay(OverlayTags::kItemCard, OnigiriDetailLayerTags::kMenu, OnigiriDetailLayerTags::kOrderButton);
    pressOverlay(OverlayTags::kOrderDialog, AlertLayerOrderRecipeTags::kMenu, AlertLayerOrderRecipeTags::kYesButton);
    // Leaves the lab uncovered whether or not this order brought the coin present.
    dismissPresent();
}

void LabFixture::dismissPresent()
{
    if (!overlay(OverlayTags::kPresentCoin)) return;
    driver_->touch({160, 240});
    driver_->runFrames(1);
    ASSERT_EQ(overlay(OverlayTags::kPresentCoin), nullptr);
}

void LabFixture::runSeconds(float seconds)
{
    // Counts 24 frames to a second and drops the fraction: 2.2 seconds are 52 frames.
    driver_->runFrames(static_cast<int>(seconds * 24));
}

void LabFixture::storeResearch(int no, bool success, int ago, int seconds)
{
    // With now at 10000, ago 400 and seconds 360, the research runs from 9600 to 9960 and is
    // already over. A negative ago puts the start in the future.
    const int now = static_cast<int>(driver_->now());
    PrivateUserDefault::setStudyRecipeNo(no);
    PrivateUserDefault::setStudyRecipeSuccess(success ? 1 : 0);
    PrivateUserDefault::setStudyRecipeSetTime(now - ago);
    PrivateUserDefault::setStudyRecipeCompTime(now - ago + seconds);
    PrivateUserDefault::setStudyRecipeSpeedUpTime(0);
}

void LabFixture::ownItems(int first, int last)
{
    for (int no = first; no <= last; ++no) PrivateUserDefault::setPossessRecipe(1, no, 1);
}
