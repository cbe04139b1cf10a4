#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/support/ShellFixture.h"

class StoreLayer;
class StoreSetOnigiriLayer;
class StoreListCell;

// The real game in the running shell with the real shop tab (the other tabs are probes), and
// helpers to open the set builder and touch its list and stand the way a finger would.
class BuilderFixture : public ShellFixture {
protected:
    void SetUp() override;

    StoreLayer* storeTab() const;
    StoreSetOnigiriLayer* builder() const;
    // Makes the player own items 1..count (as recipes bought: no tutorial side effects matter).
    void ownItems(int count);
    // Opens the set builder through the shop tab, as the make button does.
    void openBuilder();
    // Scrolls the item list so item `no`'s row is in view and touches the tile's centre.
    void tapListItem(int no);
    // The centre of item `no`'s tile on screen (its row scrolled into view first).
    engine::Point tileCentre(int no);
    // Touches the placed item at `index` on the stand.
    void touchPlaced(int index);
    // Runs enough frames for every movement on the stand to end.
    void settle();
    std::vector<int> stand() const;
};
