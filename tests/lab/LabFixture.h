#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "tests/support/ShellFixture.h"

class OnigiriDetailLayer;
class RecipeLayer;
class StudyMainLayer;
namespace engine {
class TableView;
}

// The real game in the running shell with the real shop, lab and recipe-book tabs (the rewards
// tab is a probe), no tutorial stage running, and helpers to touch the lab's screens the way a
// finger would.
class LabFixture : public ShellFixture {
protected:
    void SetUp() override;

    // Opens the lab tab (rebuilt from the store when it was open).
    void openLab();
    void openRecipeBook();
    StudyMainLayer* lab() const;
    // The order list over the lab, or the recipe book tab.
    RecipeLayer* orderList() const;
    RecipeLayer* recipeBook() const;
    OnigiriDetailLayer* card() const;
    engine::Node* overlay(int tag) const;
    // The lab's menu item `tag` (StudyMainLayerTags).
    engine::Node* labButton(int tag) const;

    // Touches the centre of a node and runs a frame; fails when it is missing or hidden.
    void press(engine::Node* node);
    // Presses button `buttonTag` of menu `menuTag` of the overlay `overlayTag`.
    void pressOverlay(int overlayTag, int menuTag, int buttonTag);
    // Scrolls the grid of `list` so item `no`'s row is at the top and returns the tile's centre.
    engine::Point tileCentre(RecipeLayer* list, int no);
    void tapTile(RecipeLayer* list, int no);
    // Orders item `no` from the order list and confirms with yes, as a player does.
    void orderFromList(int no);
    // Takes the daily objective's coin present that the first research of the day brings, if it shows.
    void dismissPresent();
    // Runs frames until no more than `seconds` are left.
    void runSeconds(float seconds);
    void ownItems(int first, int last);
    // A stored research of item `no` that started `ago` seconds before now and lasts `seconds`.
    void storeResearch(int no, bool success, int ago, int seconds = 360);
};
