/*
 * Runs a small application through HeadlessDriver the way a scenario would: it boots, taps buttons
 * by picture name, touches list rows by position and drags the list. SetUp writes a sheet into a
 * temporary directory, and the app loads it at launch and puts one ControlsLayer on screen. The
 * layer records taps, toggle states and touched rows, which the test reads through the global
 * screen pointer. That pointer is valid only between a successful boot and TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TableView.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A screen with a title-like menu (a sound toggle and an OK button) over a 30-row list.
class ControlsLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    static Ptr<ControlsLayer> create() { return makeObject<ControlsLayer>(); }
    std::string kind() const override { return "ControlsLayer"; }
    bool init()
    {
        if (!Layer::init()) return false;
        // The callback holds a bare this, which works because the layer owns the menu and so
        // outlives its items.
        auto ok = MenuItemImage::create("btn_ok.png", "", [this](Node*) { ++okTaps; });
        auto on = MenuItemImage::create("speaker_on.png", "", nullptr);
        auto off = MenuItemImage::create("speaker_off.png", "", nullptr);
        // An item is null if its picture can't be found, so a sheet that failed to load ends the
        // launch here rather than in a later tap.
        if (!ok || !on || !off) return false;
        auto sound = MenuItemToggle::create({on, off}, [this](Node* s) {
            // The index is read after the toggle has advanced, so the first tap from "on" records
            // 1 and the next one 0.
            soundStates += std::to_string(static_cast<MenuItemToggle*>(s)->selectedIndex());
        });
        auto menu = Menu::create({sound, ok});
        menu->alignItemsHorizontallyWithPadding(10);
        menu->setPosition(160, 440);
        addChild(menu, 11, 11);
        // The table takes this layer as a bare data source pointer; the layer outlives it as its
        // parent.
        auto table = TableView::create(this, {320, 300});
        table->setTableDelegate(this);
        // With a height of 300 the list covers y 50 to 350, below the menu at 440.
        table->setPosition(0, 50);
        // The test finds the table again by tag 7, both through the driver's tree and with
        // getChildByTag.
        addChild(table, 7, 7);
        table->reloadData();
        return true;
    }
    // 30 rows of 60 points give a content height of 1800 in a 300-point view, so the list can
    // scroll.
    int numberOfCellsInTableView(TableView*) override { return 30; }
    Size cellSizeForTable(TableView*) override { return {320, 60}; }
    Ptr<TableViewCell> tableCellAtIndex(TableView* t, int index) override
    {
        // A recycled cell is taken first; dequeueCell gives null when there is none to reuse, and
        // then a new one is made.
        Ptr<TableViewCell> cell = t->dequeueCell();
        if (!cell) cell = TableViewCell::create();
        cell->setTag(index);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override
    {
        touchedRows += std::to_string(cell->index()) + " ";
    }

    int okTaps = 0;
    std::string soundStates, touchedRows;
};

// Does not own the layer; the running scene does. It is set at launch and cleared in TearDown.
ControlsLayer* screen = nullptr;

class ControlsApp : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        // The sheet has to be loaded before the layer is created, since the menu items look up
        // their frames in init.
        if (!SpriteFrameCache::shared().addSheet("controls.plist")) return false;
        auto scene = Scene::create();
        auto layer = ControlsLayer::create();
        if (!layer) return false;
        screen = layer.get();
        scene->addChild(layer);
        Director::instance().runWithScene(scene);
        return true;
    }
};

class DriverScenarioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("yugemi-controls-driver-" + std::to_string(rd()));
        fs::create_directories(dir / "iphonehd");
        // A sheet whose picture is only a PNG header: nothing is drawn in this test.
        std::string png = "\x89PNG\r\n\x1a\n";
        // The lengths are given because the literals contain zero bytes, which would otherwise end
        // the string at once. The header declares 256 × 256 pixels.
        png += std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\x01\0\0\0\x01\0", 8) + std::string{8, 6, 0, 0, 0};
        png += std::string(4, '\0');
        std::ofstream(dir / "iphonehd/controls.png", std::ios::binary) << png;
        std::ofstream(dir / "iphonehd/controls.plist") << R"(<plist><dict>
          <key>picture</key><string>controls.png</string>
          <key>frames</key><dict>
            <key>btn_ok.png</key><string>0 0 120 60</string>
            <key>speaker_on.png</key><string>0 60 60 60</string>
            <key>speaker_off.png</key><string>60 60 60 60</string>
          </dict></dict></plist>)";
        DriverOptions o;
        o.savePath = (dir / "save.db").string();
        o.resourceDir = dir.string();
        o.clockStart = 1700000000;
        driver = std::make_unique<HeadlessDriver>([] { return std::make_unique<ControlsApp>(); }, o);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the test never uses a null
        // screen.
        ASSERT_TRUE(driver->boot(error)) << error;
    }
    void TearDown() override
    {
        // The driver goes first, while the frames and files that its scene was built from still
        // exist.
        driver.reset();
        screen = nullptr;
        SpriteFrameCache::shared().clear();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(DriverScenarioTest, ButtonsByPictureToggleAndListThroughTheDriver)
{
    std::string error;
    ASSERT_TRUE(driver->tap("\"btn_ok.png\"", error)) << error;
    EXPECT_EQ(screen->okTaps, 1);

    // The toggle is found by the picture of its state, which changes as it is tapped.
    ASSERT_TRUE(driver->tap("\"speaker_on.png\"", error)) << error;
    // A failed lookup is the expected result here: the name matches the picture now shown, not the
    // other states of the toggle.
    EXPECT_FALSE(driver->tap("\"speaker_on.png\"", error)) << "the shown state is now off";
    ASSERT_TRUE(driver->tap("\"speaker_off.png\"", error)) << error;
    EXPECT_EQ(screen->soundStates, "10");

    // The list: a tap on the second row, then a drag that scrolls and touches nothing.
    driver->touch({100, 300});  // rows of 60 from the top at 350: row 0 is 290..350
    // Row 1 lies at 230..290, just under row 0.
    driver->touch({100, 250});
    // The finger moves up by 240 points, four whole rows, starting over a row that must not count
    // as touched.
    driver->drag({100, 80}, {100, 320});
    driver->runFrames(2);
    EXPECT_EQ(screen->touchedRows, "0 1 ");
    std::string tree;
    ASSERT_TRUE(driver->tree("7", tree, error)) << error;
    EXPECT_NE(tree.find("TableView"), std::string::npos) << tree;
    EXPECT_NE(tree.find("TableViewCell"), std::string::npos) << tree;
    auto* table = static_cast<TableView*>(screen->getChildByTag(7));
    // The offset for the top row is 300 - 1800 = -1500; the drag brings it to -1260.
    EXPECT_EQ(table->contentOffset().y, -(1800 - 300) + 240);  // the top row at the top, then 240 up
    EXPECT_EQ(table->cellAtIndex(0), nullptr) << "row 0 has scrolled out and been recycled";
    // A 300-point view shows five rows of 60, and one more is allowed for a row at the edge.
    EXPECT_LE(table->liveCells().size(), 6u);
}

}  // namespace
