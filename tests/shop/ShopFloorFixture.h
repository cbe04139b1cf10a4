#pragma once

#include <string>

#include "tests/support/GameSession.h"

class GameLayer;
class StoreMainLayer;

// The real game booted headless on a fresh store, taken through the title and loading to the
// shell, with the shop tab rebuilt on demand from what the test writes into the store.
class ShopFloorFixture : public GameSession {
protected:
    // The shop's main screen, as a script path.
    static constexpr const char* kMain = "1/3/3";

    void SetUp() override;
    void enterShell();
    GameLayer* shell() const;
    // Rebuilds the shop tab from the store, as switching tabs does.
    void openShop();
    StoreMainLayer* screen() const;
    bool shown(const std::string& path) const;
    // A sale of five item-1 pieces at 100 a set, 3 sets, `seconds` long from now.
    void storeSale(int seconds);
    std::string timerText() const;
};
