// Every pointer of the tutorial lands on its control and covers no other, and no balloon nor its
// shopkeeper covers a control its stage needs (one it points at, or shows with the blue arrow),
// nor the top bar's task button (目録) or a tab of the tab bar, which every stage leaves in reach.
// Played on the real game and judged from the node tree: the opening by following its balloons
// from a fresh start, every later stage by its screenshot script from its milestone
// (scripts/screenshots/), looked at before each touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ControlFinder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/ScriptRunner.h"
#include "kit/AlertLayer.h"
#include "save/TutorialStore.h"
#include "tests/tutorial/OpeningFixture.h"

namespace fs = std::filesystem;
using engine::Node;
using engine::Point;
using engine::Rect;

namespace {

struct Box {
    Rect rect;
    std::string what;
    std::string screen;  // the game's screen or dialog that holds it
};

// One moment a balloon stood on the screen.
struct Moment {
    int stage = 0;               // the stage that runs
    std::string text;            // the balloon's words; empty for a dialog's pointer
    std::vector<Box> controls;   // the buttons on top, the balloon's own copy left out
    std::vector<Rect> guide;     // the balloon's pieces and its shopkeeper, where they show
    std::optional<Point> tip;    // the pointer's fingertip
    Rect pointer;                // the pointer's picture
    Point copy;                  // the centre of the copy of the control pointed at
    Rect copyBox;                // and its box
    std::optional<Point> arrow;  // the blue arrow's tip
    std::vector<Box> bars;       // the task button and the tabs, where they show
};

// A control as a stage needs it: its picture at its place on its screen (the tiles of a list
// share pictures, and screens share their back buttons).
std::string identity(const Box& b)
{
    return b.screen + ":" + b.what + "@" + std::to_string(static_cast<int>(b.rect.midX() + 0.5f)) + "," +
           std::to_string(static_cast<int>(b.rect.midY() + 0.5f));
}

// The nearest of the game's screens or dialogs above `node` (named ...Layer by the game).
std::string screenOf(const Node* node)
{
    for (const Node* n = node; n; n = n->parent()) {
        const std::string kind = n->kind();
        if (kind.size() > 5 && kind.ends_with("Layer") && kind != "ColorLayer") return kind;
    }
    return "";
}

bool isGuide(const Node& node)
{
    return dynamic_cast<const AlertLayer*>(&node) || node.tag() == OverlayTags::kBlocker ||
           node.tag() == OverlayTags::kHint;
}

bool shows(const Node* node)
{
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

// A little inside `r`, so that boxes that only touch do not count as covering.
Rect inset(const Rect& r)
{
    return Rect{r.minX() + 1, r.minY() + 1, r.size.width - 2, r.size.height - 2};
}

Rect boxOf(const engine::Control& c)
{
    return Rect{c.centre.x - c.size.width / 2, c.centre.y - c.size.height / 2, c.size.width, c.size.height};
}

// The smallest control that holds `p`, or none.
const Box* controlAt(const std::vector<Box>& controls, Point p)
{
    const Box* best = nullptr;
    for (const Box& b : controls)
        if (b.rect.contains(p) &&
            (!best || b.rect.size.width * b.rect.size.height < best->rect.size.width * best->rect.size.height))
            best = &b;
    return best;
}

// The balloon on the main scene, or the one a present carries over its window.
AlertLayer* findBalloon(Node& main)
{
    if (auto* b = dynamic_cast<AlertLayer*>(main.getChildByTag(OverlayTags::kBalloon))) return b;
    for (const auto& child : main.children())
        if (auto* b = dynamic_cast<AlertLayer*>(child->getChildByTag(OverlayTags::kBalloon))) return b;
    return nullptr;
}

// The shell's own buttons, where they show: the top bar's task button and the tab bar's tabs.
std::vector<Box> barButtons(const Node& node)
{
    std::vector<Box> found;
    if (dynamic_cast<const GameLayer*>(&node)) {
        auto add = [&](int menuTag, int buttonTag, const char* what) {
            const Node* menu = node.getChildByTag(menuTag);
            const Node* button = menu ? menu->getChildByTag(buttonTag) : nullptr;
            if (shows(button)) found.push_back({button->worldBoundingBox(), what, "GameLayer"});
        };
        add(GameLayer::kTagTaskMenu, GameLayer::kTagTaskButton, "the task button");
        for (int tab = GameLayer::kTagStoreButton; tab <= GameLayer::kTagMigrantButton; ++tab)
            add(GameLayer::kTagTabMenu, tab, "a tab");
        return found;
    }
    for (const auto& child : node.children()) {
        std::vector<Box> inner = barButtons(*child);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

std::optional<Moment> look(Node& main)
{
    AlertLayer* balloon = findBalloon(main);
    if (!balloon) return std::nullopt;
    Moment m;
    m.stage = PrivateUserDefault::getTutorialStage();
    m.bars = barButtons(main);
    if (auto* label = dynamic_cast<engine::Label*>(balloon->getChildByTag(AlertLayer::kTagText)))
        m.text = label->getString();
    // What the player sees under the balloon: the topmost dialog, or else the game's screens.
    const Node* top = nullptr;
    for (const auto& child : main.children())
        if (child->isVisible() && !isGuide(*child) && (!top || child->zOrder() >= top->zOrder())) top = child.get();
    if (top)
        for (const engine::Control& c : engine::findControls(main, engine::Director::instance().visibleSize(), top)) {
            bool own = false;
            for (const Node* n = c.node; n; n = n->parent()) own = own || n == balloon;
            if (!own) m.controls.push_back({boxOf(c), c.description, screenOf(c.node)});
        }
    for (int tag : {AlertLayer::kTagMiddle, AlertLayer::kTagTop, AlertLayer::kTagBottom, AlertLayer::kTagCharacter})
        if (Node* piece = balloon->getChildByTag(tag); shows(piece)) m.guide.push_back(piece->worldBoundingBox());
    for (const auto& child : balloon->children()) {
        auto* arrow = dynamic_cast<engine::Sprite*>(child.get());
        if (arrow && arrow->describe().rfind("tmp_point2_", 0) == 0) {
            const engine::Size s = arrow->contentSize();
            m.arrow = arrow->convertToWorldSpace({s.width / 2, 0});
        }
    }
    Node* menu = balloon->getChildByTag(AlertLayer::kTagMenu);
    Node* ok = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
    if (!ok) return m;
    m.copyBox = ok->worldBoundingBox();
    m.copy = m.copyBox.center();
    for (const auto& child : ok->children()) {
        auto* pointer = dynamic_cast<engine::Sprite*>(child.get());
        if (!pointer || pointer->describe().rfind("tmp_point_", 0) != 0) continue;
        const engine::Size s = pointer->contentSize();
        m.tip = pointer->convertToWorldSpace({s.width / 2, s.height});
        m.pointer = pointer->worldBoundingBox();
    }
    return m;
}

// Judges what the stages showed, each moment against the controls its whole stage needs.
void judge(const std::vector<Moment>& moments)
{
    std::set<std::pair<int, std::string>> needed;
    for (const Moment& m : moments) {
        const Box* target = m.tip ? controlAt(m.controls, m.copy) : nullptr;
        if (target) needed.insert({m.stage, identity(*target)});
        const Box* shown = m.arrow ? controlAt(m.controls, *m.arrow) : nullptr;
        if (shown) needed.insert({m.stage, identity(*shown)});
    }
    int pointers = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE("stage " + std::to_string(m.stage) + ", balloon \"" + m.text + "\"");
        if (m.tip) {
            ++pointers;
            const Box* target = controlAt(m.controls, m.copy);
            const Rect goal = target ? target->rect : m.copyBox;
            EXPECT_TRUE(goal.contains(*m.tip))
                << "the fingertip (" << m.tip->x << ", " << m.tip->y << ") is off its control ("
                << (target ? target->what : "the window") << ")";
            for (const Box& other : m.controls) {
                if (other.rect.contains(m.copy)) continue;
                EXPECT_FALSE(inset(m.pointer).intersects(other.rect)) << "the pointer covers " << identity(other);
            }
        }
        for (const Box& control : m.controls) {
            if (!needed.count({m.stage, identity(control)})) continue;
            for (const Rect& piece : m.guide)
                EXPECT_FALSE(inset(piece).intersects(control.rect)) << "the balloon covers " << identity(control);
        }
        for (const Box& bar : m.bars)
            for (const Rect& piece : m.guide)
                EXPECT_FALSE(inset(piece).intersects(bar.rect)) << "the balloon covers " << identity(bar);
    }
    EXPECT_GT(pointers, 0) << "the stage pointed at something";
}

class GuidePlacementTest : public OpeningFixture {};

TEST_F(GuidePlacementTest, TheOpening)
{
    std::vector<Moment> moments;
    for (int round = 0; round < 800 && PrivateUserDefault::getTutorialProgress(1, 0) != 2; ++round) {
        if (std::optional<Moment> m = look(*main())) moments.push_back(*m);
        if (!takeRecipePresent()) answer();
        driver_->runFrames(kFramesBetween);
    }
    ASSERT_EQ(PrivateUserDefault::getTutorialProgress(1, 0), 2) << "the opening was played to its end";
    judge(moments);
}

// A later stage, played by its screenshot script.
class StageScriptTest : public GameSession, public ::testing::WithParamInterface<const char*> {};

TEST_P(StageScriptTest, PlayedFromItsMilestone)
{
    const fs::path script = fs::path(YUGEMI_SOURCE_DIR) / "scripts" / "screenshots" / GetParam();
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    engine::ScriptRunner runner(*driver_);
    std::vector<Moment> moments;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("shot ", 0) == 0) continue;
        const bool touches = line.rfind("touch ", 0) == 0 || line.rfind("tap ", 0) == 0;
        std::optional<Moment> m = touches && main() ? look(*main()) : std::nullopt;
        if (m) moments.push_back(*m);
        std::ostringstream out;
        std::string message;
        ASSERT_EQ(runner.runLine(line, out, message), engine::ScriptRunner::Status::Ok)
            << GetParam() << ":" << number << ": " << message;
    }
    judge(moments);
}

INSTANTIATE_TEST_SUITE_P(EveryLaterStage, StageScriptTest,
                         ::testing::Values("coins.txt", "lab_invest.txt", "shop_invest.txt", "recommend.txt",
                                           "recommend_order.txt", "staff_stage.txt", "assistant_stage.txt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
