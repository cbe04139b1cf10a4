#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ControlFinder.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"

namespace {

using namespace engine;

// `what` only says in the test what each item stands for.
Ptr<MenuItem> item(Point at, const char* what)
{
    (void)what;
    Ptr<MenuItem> i = MenuItem::create(nullptr);
    i->setContentSize({20, 10});
    i->setPosition(at);
    return i;
}

std::vector<std::string> centresX(const std::vector<Control>& controls)
{
    std::vector<std::string> out;
    for (const Control& c : controls) out.push_back(std::to_string(static_cast<int>(c.centre.x)));
    std::sort(out.begin(), out.end());
    return out;
}

// Only what a player could press now counts: enabled items of enabled menus (or of lists, which
// route taps themselves), visible all the way up, with their centre on the screen.
TEST(ControlFinderTest, ListsOnlyWhatCanBePressedNow)
{
    Ptr<Node> root = Node::create();
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(item({100, 100}, "on"));
    Ptr<MenuItem> off = item({110, 100}, "off");
    off->setEnabled(false);
    menu->addChild(off);
    menu->addChild(item({-50, 100}, "off screen"));
    Ptr<MenuItem> toggle = item({120, 100}, "toggle");
    toggle->addChild(item({0, 0}, "toggle look"));
    menu->addChild(toggle);
    root->addChild(menu);

    Ptr<Menu> disabled = Menu::create();
    disabled->setPosition(0, 0);
    disabled->setEnabled(false);
    disabled->addChild(item({130, 100}, "in a disabled menu"));
    root->addChild(disabled);

    Ptr<Node> hidden = Node::create();
    hidden->setVisible(false);
    Ptr<Menu> under = Menu::create();
    under->setPosition(0, 0);
    under->addChild(item({140, 100}, "under a hidden node"));
    hidden->addChild(under);
    root->addChild(hidden);

    Ptr<ScrollView> list = ScrollView::create({320, 200});
    Ptr<Menu> row = Menu::create();
    row->setPosition(0, 0);
    row->setEnabled(false);
    row->addChild(item({150, 50}, "tile"));
    list->container()->addChild(row);
    root->addChild(list);

    std::vector<Control> found = findControls(*root, {320, 480});
    EXPECT_EQ(centresX(found), (std::vector<std::string>{"100", "120", "150"}))
        << "the enabled item, the toggle once (not its look) and the list's tile";
}

// A list shows (and takes touches on) only its own box: a row scrolled out of it is not a
// control, even where its centre is still on the screen.
TEST(ControlFinderTest, LeavesOutRowsScrolledOutOfTheirList)
{
    Ptr<Node> root = Node::create();
    Ptr<ScrollView> list = ScrollView::create({320, 100});
    list->setPosition(0, 200);  // the list's box spans y 200..300
    list->setContentSize({320, 100});
    Ptr<Menu> row = Menu::create();
    row->setPosition(0, 0);
    row->setEnabled(false);
    row->addChild(item({100, 50}, "in view: y 250"));
    row->addChild(item({110, 150}, "above the box: y 350"));
    row->addChild(item({120, -50}, "below the box: y 150"));
    list->container()->addChild(row);
    root->addChild(list);

    EXPECT_EQ(centresX(findControls(*root, {320, 480})), (std::vector<std::string>{"100"}));
}

// Asked for one node, only the controls inside it count: the buttons of a dialog, not those
// of the screen under it.
TEST(ControlFinderTest, KeepsToTheNodeAskedFor)
{
    Ptr<Node> root = Node::create();
    Ptr<Menu> screen = Menu::create();
    screen->setPosition(0, 0);
    screen->addChild(item({100, 100}, "screen button"));
    root->addChild(screen);
    Ptr<Node> dialog = Node::create();
    Ptr<Menu> buttons = Menu::create();
    buttons->setPosition(0, 0);
    buttons->addChild(item({200, 100}, "dialog button"));
    dialog->addChild(buttons);
    root->addChild(dialog);

    EXPECT_EQ(centresX(findControls(*root, {320, 480}, dialog.get())), (std::vector<std::string>{"200"}));
    EXPECT_EQ(centresX(findControls(*root, {320, 480})), (std::vector<std::string>{"100", "200"}));
}

}  // namespace
