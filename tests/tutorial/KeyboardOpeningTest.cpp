#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "kit/AlertLayer.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/TutorialStore.h"
#include "tests/tutorial/OpeningFixture.h"

namespace {

using Command = engine::ControlFocus::Command;

// The game played with the keyboard alone: Tab shows the focus where the balloon asks, Enter
// presses it, as a player without a mouse would.
class KeyboardOpeningTest : public OpeningFixture {
protected:
    engine::ControlFocus& focus() { return engine::Director::instance().controlFocus(); }

    void press(Command command)
    {
        focus().perform(command);
        driver_->runFrames(1);
    }

    static bool near(engine::Point a, engine::Point b) { return std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1; }

    // Answers what is on screen with Tab and Enter; false when nothing asks for an answer.
    bool answerWithKeys()
    {
        AlertLayer* b = balloon();
        bool present = main() && (main()->getChildByTag(OverlayTags::kWarningWindow) ||
                                  main()->getChildByTag(OverlayTags::kRecipePresent) ||
                                  main()->getChildByTag(OverlayTags::kPresentCoin));
        if (!b && !present) return false;
        // An objective's coin present may lie over the balloon: then it takes the press.
        bool covered = main() && main()->getChildByTag(OverlayTags::kPresentCoin);
        focus().perform(Command::Next);
        if (b && !covered && !focus().focused()) {
            // A balloon still coming in has nothing to press yet; a player waits a moment.
            driver_->runFrames(24);
            focus().perform(Command::Next);
        }
        if (b && !covered) {
            auto focused = focus().focused();
            engine::Point at;
            if (highlighted(at)) {
                EXPECT_TRUE(focused && near(focused->centre, at))
                    << "the first Tab lands on what \"" << balloonText() << "\" asks for";
            } else if (b->isTapAnywhere()) {
                const engine::Node* middle = b->getChildByTag(AlertLayer::kTagMiddle);
                EXPECT_TRUE(focused && focused->node == middle)
                    << "the focus rests on \"" << balloonText() << "\", not on "
                    << (focused ? focused->description : std::string("nothing"));
            }
        }
        press(Command::Press);
        return true;
    }
};

TEST_F(KeyboardOpeningTest, TheOpeningIsPlayedWithTabAndEnterAlone)
{
    auto finished = [] { return PrivateUserDefault::getTutorialProgress(1, 0) == 2; };
    int answers = 0;
    for (int round = 0; round < 800 && !finished(); ++round) {
        if (answerWithKeys()) ++answers;
        driver_->runFrames(kFramesBetween);
    }
    ASSERT_TRUE(finished()) << "after " << answers << " answers";
    EXPECT_EQ(PrivateUserDefault::getSalesCount(), 1);
    EXPECT_EQ(PrivateUserDefault::getPossessRecipe(1, 2), 1);
    EXPECT_EQ(PrivateUserDefault::getTutorialPresent(1, 204), 1);
}

TEST_F(KeyboardOpeningTest, TheTitleStartsWithEnterAndTheFocusFollowsAClick)
{
    restart();
    driver_->runFrames(30);
    // The first Tab goes to "tap to start", not to the sound switch that reads first; the ring
    // it shows is a change of the picture, so a window drawing only on change draws it.
    const uint64_t changes = engine::Node::pictureChanges();
    ASSERT_TRUE(focus().move(engine::ControlFocus::Step::Next));
    EXPECT_GT(engine::Node::pictureChanges(), changes);
    ASSERT_TRUE(focus().focused());
    EXPECT_EQ(focus().focused()->description, "title_taptostart.png");
    // A click on the sound switch moves the focus there; Enter then presses it, once.
    engine::Node* sound = find("\"title_icon_speaker_on.png\"");
    ASSERT_NE(sound, nullptr);
    focus().pointAt(sound->worldBoundingBox().center());
    EXPECT_EQ(focus().focused()->description, "title_icon_speaker_on.png");
    bool before = PrivateUserDefault::getSound();
    press(Command::Press);
    EXPECT_NE(PrivateUserDefault::getSound(), before);
    // Back to the start and in.
    focus().pointAt(find("\"title_taptostart.png\"")->worldBoundingBox().center());
    press(Command::Press);
    driver_->runFrames(kLoadingFrames);
    EXPECT_NE(main(), nullptr) << "Enter on the title started the game";
}

TEST_F(KeyboardOpeningTest, StartOpensTheTaskMenuAndTheFocusStaysInsideIt)
{
    skipOpening();
    restart();
    startGame();
    driver_->runFrames(10);
    ASSERT_NE(shell(), nullptr);
    press(Command::Menu);
    driver_->runFrames(10);
    engine::Node* menu = shell()->getChildByTag(GameLayer::kTagCatalogLayer);
    ASSERT_NE(menu, nullptr) << "Start opened the task menu";
    // Every control the focus can reach now lies inside the menu: the tab bar under it is out.
    auto reachable = focus().controls();
    ASSERT_FALSE(reachable.empty());
    for (const auto& c : reachable) {
        bool inside = false;
        for (const engine::Node* n = c.node; n; n = n->parent()) inside = inside || n == menu;
        EXPECT_TRUE(inside) << c.description << " lies outside the open menu";
    }
    // Stepping round the menu comes back to where it began.
    focus().move(engine::ControlFocus::Step::Next);
    auto first = focus().focused();
    ASSERT_TRUE(first);
    for (size_t i = 0; i < reachable.size(); ++i) focus().move(engine::ControlFocus::Step::Next);
    EXPECT_EQ(focus().focused()->node, first->node);
}

TEST_F(KeyboardOpeningTest, AGamepadsBIsTheBackKey)
{
    restart();
    driver_->runFrames(30);
    calls();
    press(Command::Back);
    EXPECT_TRUE(has(calls(), "showExitAd()")) << "the title's back key offers to leave, as Escape does";
}

}  // namespace
