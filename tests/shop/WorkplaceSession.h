#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "tests/support/ShellFixture.h"
#include "workplace/ChildScreenHost.h"

class StoreEmployeeLayer;
class StoreInvestLayer;
class StoreLayer;
namespace engine {
class TableView;
}

// A stand-in for the lab tab: it holds the investment and hiring screens in lab mode the way
// the lab tab does, and a plain probe as its main screen.
class LabTabStandIn : public engine::Layer, public ChildScreenHost {
public:
    static engine::Ptr<LabTabStandIn> create();
    bool init();
    std::string kind() const override { return "LabTabStandIn"; }
    bool createNextLayer(int code) override;
    void changeBackImage() override { ++backgroundChanges; }

    int screenCode = 0;
    int backgroundChanges = 0;
};

// The real game in the running shell with the real shop tab and the lab stand-in (the other tabs
// are probes), no tutorial running, and helpers to reach the investment and hiring screens and
// their dialogs the way a player does.
class WorkplaceSession : public ShellFixture {
protected:
    void SetUp() override;

    StoreLayer* shopTab() const;
    // Rebuilds the shop tab from the store, as switching tabs does.
    void reopenShop();
    LabTabStandIn* labTab() const;
    // Rebuilds the shop tab from the store, as switching tabs does, and opens the floor's
    // investment or hiring button (their keys opened first).
    void openShopInvest();
    void openShopEmployee();
    // Opens the lab stand-in on its investment or hiring screen.
    void openLabInvest();
    void openLabEmployee();
    StoreInvestLayer* invest() const;
    StoreEmployeeLayer* employee() const;

    // Taps department d's chart button.
    void tapDepartment(int department);
    // The overlay of the main scene with `tag`, or null.
    engine::Node* overlay(int tag) const;
    // Taps a dialog's button inside its menu.
    void pressDialog(int overlayTag, int menuTag, int buttonTag);
    // Touches the centre of row r's hire button (the row scrolled to the top of the list first).
    void touchHire(int row);
    engine::Node* rowChild(int row, int tag) const;
    engine::TableView* list() const;
    // The picture of the shop tab's background.
    std::string shopBackground() const;

private:
    void openShopButton(int button);
};
