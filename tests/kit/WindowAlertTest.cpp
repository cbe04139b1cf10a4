/*
 * Opens the two yes/no alert windows on the fixture's root layer, drives them with taps sent
 * through the dispatcher, and checks what ran, what was drawn and what is left in the scene. The
 * handlers handed to a window append to one shared list, which the tests read after a tap. Loops
 * over both kinds close one window before opening the next, because an open window takes the
 * touches meant for whatever lies under it. Later cases cover the tutorial balloon laid over a
 * window, how long a handler's target lives, and a plain modal layer.
 */
#include <functional>

#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertLayer.h"
#include "kit/AlertLayerEx.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/ModalLayer.h"
#include "save/TutorialStore.h"
#include "tests/kit/KitFixture.h"

using namespace engine;

namespace {

// The two windows differ in their tags, their veil and who adds them to the scene.
struct WindowKind {
    const char* name;
    // The window's tag on the root layer, which is also its z-order; open() tells the two kinds
    // apart by it.
    int hostTag;
    // The yes and no tags are looked up inside the menu, the menu and message tags directly under
    // the window. The numbers overlap between kinds: 6 is the confirmation's no button but the
    // warning's yes button, so a tag means nothing without its kind.
    int yesTag, noTag, menuTag, messageTag;
    uint8_t veilAlpha;
};
const WindowKind kConfirm{"confirmation", 303, 5, 6, 7, 4, 100};
const WindowKind kWarning{"warning", 10000, 6, 7, 8, 5, 0};

class WindowAlertTest : public KitFixture {
protected:
    AlertHandler record(const std::string& name)
    {
        // Attachment has to be read during the call: by the time a test looks, the window is off
        // the scene whichever button was pressed. A null sender counts as not attached.
        return [this, name](Node* sender) { calls.push_back({name, sender, sender && sender->parent() != nullptr}); };
    }
    // Opens a window of the kind with the style-1 window, as the game does.
    Ptr<WindowAlertLayer> open(const WindowKind& kind, bool withCancel, Node* target = nullptr)
    {
        // The no caption is passed either way; the null handler alone is what leaves the no button
        // out.
        AlertHandler cancel = withCancel ? record("cancel") : nullptr;
        if (kind.hostTag == kConfirm.hostTag) {
            // The main scene's createAlert adds the confirmation window itself.
            Ptr<AlertLayerEx> w =
                AlertLayerEx::create("このセットを販売しますか？", target, 1, "はい", record("ok"), "いいえ", cancel);
            // A failed create is returned as null, so that the calling test reports it instead of
            // adding nothing to the scene.
            if (w) root->addChild(w, 303, 303);
            return w;
        }
        // Nothing is added here, unlike above: this window is already on the root layer, under its
        // own tag, when create returns.
        return AlertLayerExclamation::create("お金が足りません", "それでも注文しますか？", target, 1, "はい",
                                             record("ok"), "いいえ", cancel);
    }
    static Node* button(Node* window, const WindowKind& kind, int tag)
    {
        // Null when the menu or the button is missing, which lets a test assert that a button is
        // absent.
        Node* menu = window->getChildByTag(kind.menuTag);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    std::vector<HandlerCall> calls;
};

TEST_F(WindowAlertTest, YesCallsTheOkHandlerThenClosesNoClosesThenCallsCancel)
{
    // Four passes, two kinds by two answers. The list is cleared on each pass, so exactly one call
    // must come from one tap.
    for (const WindowKind& kind : {kConfirm, kWarning}) {
        for (bool yes : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (yes ? " yes" : " no"));
            calls.clear();
            Ptr<WindowAlertLayer> window = open(kind, true);
            ASSERT_TRUE(window);
            ASSERT_EQ(root->getChildByTag(kind.hostTag), window.get());
            EXPECT_EQ(window->zOrder(), kind.hostTag);
            EXPECT_EQ(window->opacity(), kind.veilAlpha);
            // Read and thrown away, so that the check after the tap sees only the sound of the
            // press.
            sounds();

            tapNode(button(window.get(), kind, yes ? kind.yesTag : kind.noTag));
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].name, yes ? "ok" : "cancel");
            // Comparing the pointer is sound after the window has left the scene, because the
            // local Ptr still holds it.
            EXPECT_EQ(calls[0].sender, window.get());
            // The answer doubles as the expected value: true for yes, whose handler finds the
            // window still attached, false for no.
            EXPECT_EQ(calls[0].senderAttached, yes) << "OK runs before the window goes, cancel after";
            EXPECT_EQ(root->getChildByTag(kind.hostTag), nullptr);
            EXPECT_EQ(sounds(), std::vector<std::string>{"effect SE_Button_1.mp3"});
        }
    }
}

TEST_F(WindowAlertTest, TheWindowIsCentredWithItsTextAboveAndItsButtonsBelow)
{
    Size win = Director::instance().visibleSize();
    for (const WindowKind& kind : {kConfirm, kWarning}) {
        SCOPED_TRACE(kind.name);
        Ptr<WindowAlertLayer> window = open(kind, true);
        auto* frame = static_cast<Sprite*>(window->getChildByTag(3));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->describe(), "tmp_window_1.png");
        Rect w = frame->worldBoundingBox();
        EXPECT_NEAR(w.midX(), win.width / 2, 0.01f);
        EXPECT_NEAR(w.midY(), win.height / 2, 0.01f);

        auto* message = dynamic_cast<Label*>(window->getChildByTag(kind.messageTag));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->horizontalAlignment(), TextAlignment::Center);
        // For a window 280 wide this gives 214.375, so the message keeps a margin on both sides,
        // while the warning line further down takes the full 280.
        EXPECT_NEAR(message->dimensions().width, 0.765625f * w.size.width, 0.01f);
        // Y grows upwards: with a height of 240 the message sits 30 above the middle and the
        // buttons 60 below it.
        EXPECT_NEAR(message->position().y, w.midY() + w.size.height / 8, 0.01f);
        EXPECT_EQ(message->color(), kBlack);

        Rect yes = button(window.get(), kind, kind.yesTag)->worldBoundingBox();
        Rect no = button(window.get(), kind, kind.noTag)->worldBoundingBox();
        // The width left over by two equal buttons is split into three equal gaps: left edge,
        // between the buttons, right edge. This check fixes the middle gap and the next one
        // centres the pair, which together settle the outer two.
        EXPECT_NEAR(no.minX() - yes.maxX(), (w.size.width - 2 * no.size.width) / 3, 0.01f);
        EXPECT_NEAR((yes.minX() + no.maxX()) / 2, w.midX(), 0.01f);
        EXPECT_NEAR(yes.midY(), w.midY() - w.size.height / 4, 0.01f);
        window->menuAlertClose(nullptr);
    }

    // The warning line: red, as wide as the window, higher up.
    Ptr<WindowAlertLayer> warning = open(kWarning, false);
    auto* line = dynamic_cast<Label*>(warning->getChildByTag(AlertLayerExclamation::kTagWarning));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), "お金が足りません");
    EXPECT_EQ(line->color(), (Color3{255, 0, 0}));
    EXPECT_NEAR(line->dimensions().width, 280, 0.01f);
    // 240 / 3.5 is about 68.6 above the middle, clear of the message at 30.
    EXPECT_NEAR(line->position().y, win.height / 2 + 240 / 3.5f, 0.01f);
}

TEST_F(WindowAlertTest, ALineALittleTooLongIsSetSmallerInsteadOfBroken)
{
    Ptr<AlertLayerExclamation> window =
        AlertLayerExclamation::create("※お金の払い戻しはありません※",
                                      "今、雇っている人を帰して\n新しい人を雇いますか？", nullptr, 1, "はい", nullptr);
    ASSERT_TRUE(window);
    for (int tag : {AlertLayerExclamation::kTagWarning, AlertLayerExclamation::kTagMessage}) {
        auto* label = dynamic_cast<Label*>(window->getChildByTag(tag));
        ASSERT_NE(label, nullptr);
        // The message has a line break of its own, so two lines means that neither half was broken
        // again; the warning has none and must stay on one.
        EXPECT_EQ(label->lines().size(), tag == AlertLayerExclamation::kTagWarning ? 1u : 2u) << tag;
        EXPECT_LT(label->fontSize(), 20) << tag;
        EXPECT_LE(label->textSize().width, label->dimensions().width) << tag;
    }
    // Text that fits keeps its size; a long paragraph still wraps at the full size.
    Ptr<AlertLayerEx> plain = AlertLayerEx::create("ok?", nullptr, 1, "はい", nullptr);
    // This window is never added to the scene; its label is already laid out when create returns.
    EXPECT_EQ(dynamic_cast<Label*>(plain->getChildByTag(AlertLayerEx::kTagMessage))->fontSize(), 20);
    Ptr<AlertLayerEx> paragraph = AlertLayerEx::create(
        "このセットはとても人気があるので、きっとたくさん売れるでしょう。販売しますか？", nullptr, 1, "はい", nullptr);
    auto* paragraphLabel = dynamic_cast<Label*>(paragraph->getChildByTag(AlertLayerEx::kTagMessage));
    EXPECT_EQ(paragraphLabel->fontSize(), 20);
    EXPECT_GT(paragraphLabel->lines().size(), 1u);
    window->menuAlertClose(nullptr);
}

TEST_F(WindowAlertTest, ALoneYesButtonClosesTheWindowWhetherOrNotItHasAHandler)
{
    Size win = Director::instance().visibleSize();
    Ptr<WindowAlertLayer> window = open(kConfirm, false);
    EXPECT_EQ(button(window.get(), kConfirm, kConfirm.noTag), nullptr);
    Node* yes = button(window.get(), kConfirm, kConfirm.yesTag);
    ASSERT_NE(yes, nullptr);
    EXPECT_NEAR(centreOf(yes).x, win.width / 2, 0.01f);
    // 60 below the middle, the same row as when there are two buttons; only the horizontal place
    // changes.
    EXPECT_NEAR(centreOf(yes).y, win.height / 2 - 240.0f / 4, 0.01f);
    tapNode(yes);
    EXPECT_EQ(calls.size(), 1u);

    // With no handler at all the press must still close the window, which the lookup by tag at the
    // end confirms.
    Ptr<AlertLayerEx> bare = AlertLayerEx::create("どうぞ", nullptr, 1, "OK", nullptr);
    root->addChild(bare, 303, 303);
    tapNode(bare->getChildByTag(AlertLayerEx::kTagMenu)->getChildByTag(AlertLayerEx::kTagYes));
    EXPECT_EQ(root->getChildByTag(303), nullptr);
}

TEST_F(WindowAlertTest, PressedButtonsKeepTheirOwnPicturesUntinted)
{
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    // Holds a finger on the button: it shows its own picture, not the normal one tinted.
    auto expectOwnPictureWhilePressed = [&](Node* node, const std::string& picture) {
        auto* item = dynamic_cast<MenuItemSprite*>(node);
        ASSERT_NE(item, nullptr);
        // The finger goes down and is not lifted, since the pressed picture shows only while the
        // button is held.
        touches.touchDown(centreOf(item));
        EXPECT_TRUE(item->isSelected()) << picture;
        ASSERT_NE(item->shownImage(), nullptr);
        // Three checks together rule out a tinted normal picture: the image shown is a different
        // node, it has the expected file, and its colour is plain white.
        EXPECT_NE(item->shownImage(), item->normalImage()) << picture;
        EXPECT_EQ(item->shownImage()->describe(), picture);
        EXPECT_EQ(item->shownImage()->color(), (Color3{255, 255, 255})) << picture;
        // Cancelling instead of lifting keeps the press from counting, so the window stays open
        // for its other button.
        touches.touchCancel();
    };
    for (const WindowKind& kind : {kConfirm, kWarning}) {
        SCOPED_TRACE(kind.name);
        Ptr<WindowAlertLayer> window = open(kind, true);
        expectOwnPictureWhilePressed(button(window.get(), kind, kind.yesTag), "tmp_btn_yes.png");
        expectOwnPictureWhilePressed(button(window.get(), kind, kind.noTag), "tmp_btn_no.png");
        window->menuAlertClose(nullptr);
    }
    Ptr<AlertLayer> balloon =
        AlertLayer::create("どうかな", nullptr, AlertLayer::kPositionCentre, true, false, false, "tmp_btn_yes.png",
                           record("ok"), Point{}, 1, "tmp_btn_no.png", record("cancel"), Point{}, 1);
    ASSERT_TRUE(balloon);
    Node* menu = balloon->getChildByTag(AlertLayer::kTagMenu);
    ASSERT_NE(menu, nullptr);
    expectOwnPictureWhilePressed(menu->getChildByTag(AlertLayer::kTagOk), "tmp_btn_yes.png");
    expectOwnPictureWhilePressed(menu->getChildByTag(AlertLayer::kTagCancel), "tmp_btn_no.png");
}

TEST_F(WindowAlertTest, AnOpenWindowSwallowsTouchesMeantForTheScreen)
{
    addScreenButton({160, 30});
    for (const WindowKind& kind : {kConfirm, kWarning}) {
        SCOPED_TRACE(kind.name);
        Ptr<WindowAlertLayer> window = open(kind, true);
        tap({160, 30});
        EXPECT_EQ(screenPresses, 0);
        tap({160, 240});  // on the window, off its buttons
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(window->parent(), root.get());
        // Closing this way calls neither handler: the list is not cleared between passes, yet the
        // second pass still finds it empty.
        window->menuAlertClose(nullptr);
    }
    // The same tap now lands, which shows that the zeros above came from the open window and not
    // from a misplaced button.
    tap({160, 30});
    EXPECT_EQ(screenPresses, 1);
}

TEST_F(WindowAlertTest, WhileTheTutorialWaitsForTheFirstYesABalloonPointsAtIt)
{
    for (const WindowKind& kind : {kConfirm, kWarning}) {
        SCOPED_TRACE(kind.name);
        calls.clear();
        PrivateUserDefault::setTutorialStage(2);
        PrivateUserDefault::setTutorialProgress(2, 0, 1);
        PrivateUserDefault::setTutorialProgress(2, 5, 1);
        // Step 6 at 0 is the state that brings the balloon. It is set again on each pass because
        // the yes press below leaves it at 1.
        PrivateUserDefault::setTutorialProgress(2, 6, 0);
        Ptr<WindowAlertLayer> window = open(kind, true);
        auto* balloon = dynamic_cast<AlertLayer*>(root->getChildByTag(20001));
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(root->getChildByTag(20000), nullptr) << "the balloon brings the blocker";
        EXPECT_TRUE(balloon->text().empty());
        EXPECT_FALSE(balloon->getChildByTag(AlertLayer::kTagMiddle)->isVisible());
        Node* balloonYes = balloon->getChildByTag(AlertLayer::kTagMenu)->getChildByTag(AlertLayer::kTagOk);
        Node* windowYes = button(window.get(), kind, kind.yesTag);
        ASSERT_TRUE(balloonYes && windowYes);
        EXPECT_EQ(balloonYes->describe(), "tmp_btn_yes.png");
        // The balloon's yes button lies exactly over the window's, so a tap aimed at the window's
        // button meets the balloon first.
        EXPECT_NEAR(centreOf(balloonYes).x, centreOf(windowYes).x, 0.01f);
        EXPECT_NEAR(centreOf(balloonYes).y, centreOf(windowYes).y, 0.01f);

        // The no button is out of reach; the yes press goes through the balloon to the window.
        tapNode(button(window.get(), kind, kind.noTag));
        EXPECT_TRUE(calls.empty());
        tapNode(windowYes);
        EXPECT_EQ(PrivateUserDefault::getTutorialProgress(2, 6), 1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, "ok");
        // The handler gets the window as its sender, not the balloon that took the touch.
        EXPECT_EQ(calls[0].sender, window.get());
        EXPECT_EQ(root->getChildByTag(kind.hostTag), nullptr);
        EXPECT_EQ(root->getChildByTag(20001), nullptr);
        EXPECT_NE(root->getChildByTag(20000), nullptr) << "the tutorial removes the blocker itself";

        // Once the step is done, windows come without a balloon.
        Ptr<WindowAlertLayer> later = open(kind, true);
        EXPECT_EQ(root->getChildByTag(20001), nullptr);
        later->menuAlertClose(nullptr);
        // Taken away by hand, or the next pass would find this blocker and its check would prove
        // nothing.
        root->removeChildByTag(20000);
    }
}

// A screen that is taken off the scene while its dialog is still open.
class ShortLivedScreen : public Node {
public:
    // Counts the living instances, so a test can see the destruction of an object it no longer
    // holds.
    static inline int alive = 0;
    ShortLivedScreen() { ++alive; }
    ~ShortLivedScreen() override { --alive; }
    void touchedYes(Node*) { ++presses; }
    int presses = 0;
};

TEST_F(WindowAlertTest, TheTargetStaysAliveUntilTheDialogHasCalledIt)
{
    // Lives outside the block and the screen, because the screen is destroyed before the result is
    // checked.
    int seen = 0;
    {
        Ptr<ShortLivedScreen> screen(new ShortLivedScreen());
        root->addChild(screen);
        // The handler captures a bare pointer, which keeps nothing alive; only the target argument
        // can hold the screen until the press.
        Ptr<AlertLayerEx> window =
            AlertLayerEx::create("ok?", screen.get(), 1, "はい", [&seen, s = screen.get()](Node* n) {
                s->touchedYes(n);
                // Copied out while the screen still exists.
                seen = s->presses;
            });
        root->addChild(window, 303, 303);
        screen->removeFromParent();  // the tab switches away
    }
    ASSERT_EQ(ShortLivedScreen::alive, 1) << "the open window holds its target";
    // The local Ptr to the window ended with the block, so the window is reached through the root
    // layer, which still holds it.
    tapNode(root->getChildByTag(303)->getChildByTag(AlertLayerEx::kTagMenu)->getChildByTag(AlertLayerEx::kTagYes));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ShortLivedScreen::alive, 0) << "and lets it go once closed";
}

TEST_F(WindowAlertTest, AModalLayerClaimsEveryTouchUntilItCloses)
{
    addScreenButton({160, 30});
    Ptr<ModalLayer> modal = ModalLayer::create();
    root->addChild(modal, 50, 50);
    tap({160, 30});
    EXPECT_EQ(screenPresses, 0);
    // Called directly, as the layer is closed by its callback here and not by a tap.
    modal->menuCloseCallBack(nullptr);
    EXPECT_EQ(root->getChildByTag(50), nullptr);
    tap({160, 30});
    EXPECT_EQ(screenPresses, 1);
}

}  // namespace
