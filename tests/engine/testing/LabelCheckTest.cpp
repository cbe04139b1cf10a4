// The check the screen walk runs at every shot: what a player would see as a broken text.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/LabelCheck.h"

namespace {

using namespace engine;

// With the estimated metrics at 10 points a Japanese character is 10 wide, a Latin one 5.5,
// and a line 12 high.
constexpr float kSize = 10;
constexpr const char* kFont = "font.ttf";
const Size kScreen{320, 480};

Ptr<Label> label(const std::string& text, Point at, Size box = {})
{
    Ptr<Label> l = Label::create(text, kFont, kSize, box, TextAlignment::Center);
    l->setPosition(at);
    return l;
}

// The frame is filled in by hand and covers its whole texture, with two texture pixels to a point;
// `size` is in points.
Ptr<Sprite> picture(Point at, Size size)
{
    SpriteFrame frame;
    frame.name = "panel.png";
    frame.texture = "/pictures/panel.png";
    frame.sourcePixels = {0, 0, size.width * 2, size.height * 2};
    frame.sizePoints = size;
    frame.textureSizePixels = frame.sourcePixels.size;
    Ptr<Sprite> s = Sprite::createWithFrame(frame);
    s->setPosition(at);
    return s;
}

// A screen as the game builds one: the scene, its one layer, and the screen's own nodes.
struct Screen {
    Ptr<Node> scene = Node::create();
    Ptr<Node> layer = Node::create();
    Ptr<Node> screen = Node::create();
    Screen()
    {
        scene->addChild(layer);
        layer->addChild(screen);
    }
    // The check starts at the scene rather than at the screen node, so a window added beside the
    // screen on the layer is looked at too.
    std::vector<std::string> faults() { return LabelCheck::faults(*scene, kScreen); }
};

// Looks for a substring, so a case quotes only the telling part of a fault.
bool says(const std::vector<std::string>& faults, const std::string& what)
{
    for (const auto& f : faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

TEST(LabelCheckTest, NamesEachKindOfBrokenText)
{
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        const char* says;  // nullptr: nothing is wrong
    };
    const Case cases[] = {
        {"two texts apart",
         [](Node& s) {
             s.addChild(label("Sell", {100, 100}));
             s.addChild(label("Buy", {100, 140}));
         },
         nullptr},
        {"two texts over each other",
         [](Node& s) {
             s.addChild(label("Collect", {100, 100}));
             s.addChild(label("Sell now", {110, 102}));
         },
         "\"Collect\" and \"Sell now\" overlap"},
        {"a text drawn again from its own point, in colour",
         [](Node& s) {
             auto whole = label("Investing in Flavour:", {0, 100});
             whole->setAnchorPoint({0, 0.5f});
             auto name = label("Investing in Flavour", {0, 100});
             name->setAnchorPoint({0, 0.5f});
             s.addChild(whole);
             s.addChild(name);
         },
         nullptr},
        {"a text hidden under a window drawn later",
         [](Node& s) {
             s.addChild(label("Collect", {100, 100}));
             s.addChild(picture({100, 100}, {120, 60}));
             s.addChild(label("Sell now", {110, 102}));
         },
         nullptr},
        {"a word wider than its box even at the smallest size",
         [](Node& s) {
             s.addChild(label("Extraordinarily", {100, 100}, {20, 0}));
         },
         "runs out of its box"},
        {"a text off the screen's edge",
         [](Node& s) {
             s.addChild(label("Recommended", {2, 100}));
         },
         "\"Recommended\" runs off the screen"},
        {"a text wider than the picture it is written on",
         [](Node& s) {
             auto button = picture({100, 100}, {40, 20});
             button->addChild(label("Market Research", {20, 10}));
             s.addChild(button);
         },
         "runs out of the picture it is written on"},
        {"a text a button is drawn over",
         [](Node& s) {
             s.addChild(label("Price 500 ryo", {100, 100}));
             auto menu = Menu::create();
             menu->setPosition(0, 0);
             auto yes = MenuItem::create(nullptr);
             yes->setContentSize({60, 30});
             yes->setPosition(120, 90);
             menu->addChild(yes);
             s.addChild(menu);
         },
         "\"Price 500 ryo\" runs under the button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own scene, so no label is left over to overlap with the next case's.
        Screen screen;
        c.build(*screen.screen);
        std::vector<std::string> faults = screen.faults();
        if (!c.says) {
            // The streamed part is evaluated only when the expectation fails, which here means the
            // list has an element for front().
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            // Here the expectation can fail with an empty list, so front() needs the test before
            // it.
            EXPECT_TRUE(says(faults, c.says)) << (faults.empty() ? "nothing said" : faults.front());
        }
    }
}

// Puts several would-be faults in one scene and expects none: each pair shares a place, but
// clipping, visibility, opacity or a separate window sets it apart.
TEST(LabelCheckTest, LooksOnlyAtWhatTheScreenShows)
{
    Screen screen;
    // A list row scrolled out of its view, over a text outside the list.
    Ptr<ScrollView> list = ScrollView::create({200, 100});
    list->setPosition(0, 200);
    Ptr<Node> rows = Node::create();
    rows->setContentSize({200, 300});
    rows->addChild(label("Knotted Kombu", {100, 20}));
    list->setContainer(rows);
    // The row lands at y 200 - 200 + 20 = 20, exactly where the text outside the list stands. Only
    // the list's box, y 200 to 300, keeps the two from counting as an overlap.
    list->setContentOffset({0, -200});
    screen.screen->addChild(list);
    screen.screen->addChild(label("Knotted Kombu 20", {100, 20}));
    // A hidden text and a faded one over it, and a text under another window's button.
    Ptr<Label> hidden = label("Sell now", {100, 22});
    hidden->setVisible(false);
    screen.screen->addChild(hidden);
    Ptr<Label> faded = label("Buy now", {104, 22});
    faded->setOpacity(0);
    screen.screen->addChild(faded);
    // This window is a sibling of the screen on the layer, added after it. Its button covers the
    // middle of the last text, which would be a fault if both were in the same screen, as in the
    // price case above.
    Ptr<Node> window = Node::create();
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    auto no = MenuItem::create(nullptr);
    no->setContentSize({60, 30});
    no->setPosition(100, 300);
    menu->addChild(no);
    window->addChild(menu);
    screen.layer->addChild(window);
    screen.screen->addChild(label("Under another window", {100, 300}));
    EXPECT_TRUE(screen.faults().empty()) << screen.faults().front();
}

}  // namespace
