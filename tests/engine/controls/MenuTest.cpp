/*
 * Exercises menus with real touches sent through the director's dispatcher. The fixture puts two
 * sprite buttons in a menu, and their callbacks append to a shared log, so a test can check both
 * what was activated and in which order. Counting layers at chosen priorities show which touches
 * the menu left to others. Further tests cover item looks, alignment, toggles, items made from
 * sheet frames, and a callback that removes its own menu.
 */
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

namespace {

// A layer that claims every touch and counts them.
class CountingLayer : public Layer {
public:
    // Lower priorities are asked first. The true makes the layer swallow what it claims, which is
    // how the blocker at -129 keeps touches from the menu.
    static Ptr<CountingLayer> create(int priority)
    {
        Ptr<CountingLayer> l = makeObject<CountingLayer>();
        l->setTouchMode(priority, true);
        l->setTouchEnabled(true);
        return l;
    }
    bool onTouchBegan(const Touch&) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

class MenuTest : public ControlsFixture {
protected:
    // Two 40 × 20 buttons side by side, 10 apart, centred on (160, 240): "a" at x 135, "b" at x 185.
    void SetUp() override
    {
        // Must come first: it resets the director and creates the scene that the menu is added to.
        ControlsFixture::SetUp();
        // "a" has its own selected picture and "b" has none, so the tests can cover both ways of
        // showing a press.
        a = MenuItemSprite::create(frameSprite("btn_a.png", 40, 20), frameSprite("btn_a_on.png", 40, 20),
                                   [this](Node*) { log.push_back("a"); });
        b = MenuItemSprite::create(frameSprite("btn_b.png", 40, 20), nullptr, [this](Node*) { log.push_back("b"); });
        menu = Menu::create({a, b});
        menu->setPosition(160, 240);
        // The row is 40 + 10 + 40 = 90 wide and centred, so it runs from -45 to 45 and the item
        // centres are at -25 and 25.
        menu->alignItemsHorizontallyWithPadding(10);
        scene->addChild(menu);
    }

    // These references keep the items and the menu alive after the menu has left the scene.
    Ptr<MenuItemSprite> a, b;
    Ptr<Menu> menu;
    std::vector<std::string> log;
};

TEST_F(MenuTest, PressShowsSelectedLookAndReleaseOverItemActivates)
{
    EXPECT_EQ(a->position(), Point(-25, 0));
    EXPECT_EQ(b->position(), Point(25, 0));
    EXPECT_EQ(a->describe(), "btn_a.png");

    down(135, 240);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(a->shownImage(), a->selectedImage());
    EXPECT_FALSE(a->normalImage()->isVisible());
    EXPECT_TRUE(log.empty()) << "nothing happens before the finger lifts";
    // The finger lifts one point away from where it went down, still inside the 40 × 20 button.
    up(136, 241);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(a->shownImage(), a->normalImage());
    EXPECT_TRUE(a->normalImage()->isVisible());

    // Without a selected picture the normal one is tinted while pressed, and restored after.
    down(185, 240);
    EXPECT_EQ(b->normalImage()->color(), kPressedTint);
    up(185, 240);
    EXPECT_EQ(b->normalImage()->color(), kWhite);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MenuTest, SlidingOffUnselectsAndReleaseOutsideDoesNothing)
{
    down(135, 240);
    // The button ends at y 250, so 300 is well off it while the touch goes on.
    move(135, 300);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(a->shownImage(), a->normalImage());
    up(135, 300);
    EXPECT_TRUE(log.empty());

    // Sliding onto the neighbour selects it instead; releasing there activates only the neighbour.
    down(135, 240);
    // The press started on "a", but what counts on release is the item under the finger at that
    // moment.
    move(185, 240);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    up(185, 240);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(MenuTest, DisabledItemShowsDisabledLookAndTakesNoTouch)
{
    // At priority 0 and behind the menu, this layer counts the touches that the menu did not take.
    auto below = CountingLayer::create(0);
    scene->addChild(below, -1);
    b->setEnabled(false);
    EXPECT_EQ(b->normalImage()->color(), kPressedTint) << "no disabled picture: the normal one tinted";
    tap(185, 240);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(below->began, 1) << "the touch falls through to the layer below";

    // A disabled picture set afterwards replaces the tinted normal one the next time the item is
    // disabled.
    a->setDisabledImage(frameSprite("btn_a_off.png", 40, 20));
    a->setEnabled(false);
    EXPECT_EQ(a->shownImage(), a->disabledImage());
    EXPECT_FALSE(a->normalImage()->isVisible());
    a->setEnabled(true);
    EXPECT_EQ(a->shownImage(), a->normalImage());
    b->setEnabled(true);
    EXPECT_EQ(b->normalImage()->color(), kWhite);
}

TEST_F(MenuTest, HiddenItemsMenusAndDisabledMenusTakeNoTouch)
{
    auto below = CountingLayer::create(0);
    scene->addChild(below, -1);
    // Three taps at the same spot, with the item hidden, then the menu hidden, then the menu
    // disabled. Each state is undone before the next, so each one has to let the touch through by
    // itself, which gives the count of 3.
    a->setVisible(false);
    tap(135, 240);
    a->setVisible(true);
    menu->setVisible(false);
    tap(135, 240);
    menu->setVisible(true);
    menu->setEnabled(false);
    tap(135, 240);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(below->began, 3);
    menu->setEnabled(true);
    tap(135, 240);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(below->began, 3) << "the menu swallows what it takes";
}

TEST_F(MenuTest, TouchUpModeActsOnDownAndIgnoresTheRestOfTheTouch)
{
    menu->setTouchUpMode(true);
    down(135, 240);
    // The callback has already run, before any release.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    move(185, 240);
    EXPECT_FALSE(b->isSelected()) << "sliding onto another item does not highlight it";
    up(185, 240);
    EXPECT_EQ(log, std::vector<std::string>{"a"}) << "nor trigger it";
    EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, PrioritiesAgainstLayers)
{
    // A title-like layer at 0 sees only touches the menu does not take.
    auto title = CountingLayer::create(0);
    scene->addChild(title, -1);
    tap(135, 240);
    // No item lies at (10, 10), so this tap passes the menu and is the one the title layer counts.
    tap(10, 10);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(title->began, 1);

    // A blocker at -129 takes everything before an ordinary menu...
    auto blocker = CountingLayer::create(-129);
    scene->addChild(blocker, 100);
    tap(135, 240);
    // Still the single "a" from the first tap; the blocker took this one.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(blocker->began, 1);
    // ...but not before an overlay's buttons at -130.
    menu->setTouchPriority(-130);
    // At -130 the menu is asked before the blocker at -129, so "a" is logged again and the
    // blocker's count stays at 1.
    tap(135, 240);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(blocker->began, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu)
{
    // The parent is read before the removal, so "in menu" shows that the item was still attached
    // when called. The fixture's own reference keeps the menu alive while it is removed from
    // within its touch handling.
    Ptr<MenuItem> c = MenuItem::create([this](Node* sender) {
        log.push_back(sender->parent() ? "in menu" : "orphan");
        menu->removeFromParent();
    });
    c->setContentSize({20, 20});
    menu->addChild(c);
    // On screen this is (160, 290), clear of the two buttons, which span y 230 to 250.
    c->setPosition(0, 50);
    tap(160, 290);
    EXPECT_EQ(log, std::vector<std::string>{"in menu"});
    EXPECT_EQ(menu->parent(), nullptr);
    tap(135, 240);
    EXPECT_EQ(log.size(), 1u) << "a removed menu takes no more touches";
}

TEST_F(MenuTest, VerticalAlignmentStacksTopToBottom)
{
    menu->alignItemsVerticallyWithPadding(3);
    // The stack is 20 + 3 + 20 = 43 high, so the first centre is 21.5 - 10 = 11.5 above the
    // middle; y grows upwards.
    EXPECT_EQ(a->position(), Point(0, 11.5f));
    EXPECT_EQ(b->position(), Point(0, -11.5f));
}

TEST_F(MenuTest, ToggleAdvancesBeforeCallingBack)
{
    std::vector<int> seen;
    auto on = MenuItemSprite::create(frameSprite("speaker_on.png", 30, 30), nullptr, nullptr);
    auto off = MenuItemSprite::create(frameSprite("speaker_off.png", 30, 30), nullptr, nullptr);
    auto mute = MenuItemSprite::create(frameSprite("speaker_mute.png", 30, 30), nullptr, nullptr);
    Ptr<MenuItemToggle> toggle;
    toggle = MenuItemToggle::create(
        {on, off, mute}, [&](Node* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->selectedIndex()); });
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->describe(), "speaker_on.png");
    auto m = Menu::create({toggle});
    m->setPosition(50, 50);
    scene->addChild(m);

    down(50, 50);
    // The press shows on the item of the current state; the toggle itself advances on release.
    EXPECT_TRUE(on->isSelected());
    up(50, 50);
    EXPECT_EQ(toggle->describe(), "speaker_off.png");
    tap(50, 50);
    tap(50, 50);
    // From state 0 three taps give 1, 2 and then wrap round to 0. The callback sees the new index,
    // not the old one.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(on->isSelected());
    EXPECT_FALSE(mute->isSelected()) << "no state is left looking pressed";

    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->describe(), "speaker_off.png");
    EXPECT_EQ(seen.size(), 3u) << "setting the state does not call back";
    // Three states mean indexes 0 to 2; 7 is ignored and the state stays as it was.
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->selectedIndex(), 1);

    // A toggle needs at least one state, so an empty list gives null.
    EXPECT_FALSE(MenuItemToggle::create({}, nullptr));
}

TEST_F(MenuTest, ImageItemsFromSheetFramesAndMissingNames)
{
    writePngHeader("iphonehd/buttons.png", 200, 100);
    writeResource("iphonehd/buttons.plist", R"(<plist><dict>
      <key>picture</key><string>buttons.png</string>
      <key>frames</key><dict>
        <key>shop_btn_make_1.png</key><string>0 0 120 60</string>
      </dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("buttons.plist"));

    auto item = MenuItemImage::create("shop_btn_make_1.png", "", nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->describe(), "shop_btn_make_1.png");
    // The frame is 120 × 60 pixels, shown at two pixels to the point.
    EXPECT_EQ(item->contentSize(), Size(60, 30));
    // The empty name passed for the selected picture is not reported as missing.
    EXPECT_TRUE(missing.empty());

    EXPECT_FALSE(MenuItemImage::create("nowhere.png", "", nullptr));
    EXPECT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("nowhere.png"), std::string::npos);
}

}  // namespace
