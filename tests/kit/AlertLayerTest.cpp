/*
 * Checks the speech balloon that explains things to the player: where its pieces and character
 * stand, how its text wraps, how it closes and what its pointers look like. A balloon goes onto
 * the root node under tag 20001, above a touch blocker under tag 20000 that the first balloon
 * brings along and that stays when the balloon closes. Tests therefore remove balloons, and in
 * places the blocker, between cases. Button handlers made by `record` write to `calls`, which
 * shows who was called, with which sender and whether that sender was still attached. Time moves
 * only when a test runs frames, 24 to the second.
 */
#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertLayer.h"
#include "kit/BaseAlertLayer.h"
#include "kit/PointerPlacement.h"
#include "tests/kit/KitFixture.h"

using namespace engine;

namespace {

// The advertising band at the bottom of the screen; the two lower positions are measured from its
// top.
constexpr float kAdHeight = 50;
constexpr float kTabBarHeight = 60;     // "main_btn_back.png"
constexpr float kTopPieceGap = 16 + 5;  // "tmp_ballon_1.png" height + 5
const char* const kText = "ゆげみを5個えらんで、セットをつくろう。お店に並べると売れていくよ。";

// The smallest and largest x of everything a node draws, in world space.
class ExtentCanvas : public Canvas {
public:
    // Takes all four corners rather than the rectangle, so a turned or mirrored picture is
    // measured where it really lands.
    void drawImage(const std::string&, const Rect&, const Point corners[4], Color4) override
    {
        for (int i = 0; i < 4; ++i) add(corners[i]);
    }
    void drawTriangles(const std::vector<Vertex>& v, const std::string&, bool) override
    {
        for (const Vertex& x : v) add(x.position);
    }
    // Text does not count towards the extent; neither do the clips below.
    void drawText(const std::string&, float, const std::string&, const Transform&, Color4) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void add(Point p)
    {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // Start values inside out, so the first point sets both. If nothing is drawn, minX stays
    // greater than maxX.
    float minX = 1e9f, maxX = -1e9f;
};

class AlertLayerTest : public KitFixture {
protected:
    // Attachment is noted at the moment of the call, because the balloon may be off the root by
    // the time the test looks. The handler holds `this`, so it must not be called after the test
    // object has gone.
    AlertHandler record(const std::string& name)
    {
        return [this, name](Node* sender) { calls.push_back({name, sender, sender && sender->parent() != nullptr}); };
    }
    // The three flags passed on to create are, in order: pointer below the button, close on any
    // touch, and outline only. An empty Point gives the button no place of its own, so the balloon
    // arranges it and points at nothing.
    Ptr<AlertLayer> balloon(int position, const std::string& text, bool tapAnywhere = false, bool withCancel = false)
    {
        if (withCancel)
            return AlertLayer::create(text, root.get(), position, true, tapAnywhere, false, "tmp_btn_yes.png",
                                      record("ok"), Point{}, 1, "tmp_btn_no.png", record("cancel"), Point{}, 1);
        return AlertLayer::create(text, root.get(), position, true, tapAnywhere, false, "tmp_btn_yes.png", record("ok"),
                                  Point{}, 1);
    }
    // The buttons hang under the menu, not directly under the layer. Gives null when there is no
    // menu, as with a tap-anywhere balloon.
    static Node* button(Node* layer, int tag)
    {
        Node* menu = layer->getChildByTag(AlertLayer::kTagMenu);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    std::vector<HandlerCall> calls;
};

// In the two upper positions the character stands below the balloon, in the two lower ones on top
// of it. For the lower ones the end pieces trade places and are mirrored vertically, so that the
// tail still points to the character.
TEST_F(AlertLayerTest, TheFourPositionsPlaceTheBalloonItsPiecesAndTheCharacter)
{
    struct Case {
        int position;
        const char* topPicture;
        const char* bottomPicture;
        bool flipped;
    };
    const Case cases[] = {
        {AlertLayer::kPositionTop, "tmp_ballon_1.png", "tmp_ballon_3.png", false},
        {AlertLayer::kPositionCentre, "tmp_ballon_1.png", "tmp_ballon_3.png", false},
        {AlertLayer::kPositionLow, "tmp_ballon_3.png", "tmp_ballon_1.png", true},
        {AlertLayer::kPositionAboveTabBar, "tmp_ballon_3.png", "tmp_ballon_1.png", true},
    };
    Size win = Director::instance().visibleSize();
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        Ptr<AlertLayer> layer = balloon(c.position, kText);
        ASSERT_TRUE(layer);
        ASSERT_EQ(root->getChildByTag(20001), layer.get());
        EXPECT_EQ(layer->zOrder(), 20001);

        auto* middle = static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagMiddle));
        auto* label = dynamic_cast<Label*>(layer->getChildByTag(AlertLayer::kTagText));
        auto* top = static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagTop));
        auto* bottom = static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagBottom));
        auto* character = static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagCharacter));
        ASSERT_TRUE(middle && label && top && bottom && character);

        // The middle stretches to the text, which wraps inside it, and both stand at the same place.
        float textHeight = label->textSize().height;
        // More than one line proves that the text really wrapped, so the width limit below is put
        // to the test: 0.9082397 x 280 is about 254.3 points within a middle 280 wide.
        EXPECT_GT(label->lines().size(), 1u);
        EXPECT_LE(label->textSize().width, 0.9082397f * 280 + 0.01f);
        Rect mid = middle->boundingBox();
        EXPECT_NEAR(mid.size.height, textHeight, 0.01f);
        EXPECT_NEAR(mid.midX(), win.width / 2, 0.01f);
        EXPECT_NEAR(label->position().y, mid.midY(), 0.01f);
        // Indexed by the position constant, so the order must follow the values of those
        // constants. With a text 60 high, the low balloon has its middle at 50 + 30 + 21 = 101,
        // and the one above the tab bar lies 60 higher, at 161. The centred one ignores the text's
        // height.
        float expectedY[] = {win.height - textHeight / 2 - kTopPieceGap, win.height / 2 + 25,
                             kAdHeight + textHeight / 2 + kTopPieceGap,
                             kAdHeight + kTabBarHeight + textHeight / 2 + kTopPieceGap};
        EXPECT_NEAR(mid.midY(), expectedY[c.position], 0.01f);

        EXPECT_EQ(top->describe(), c.topPicture);
        EXPECT_EQ(bottom->describe(), c.bottomPicture);
        EXPECT_EQ(top->isFlipY(), c.flipped);
        EXPECT_EQ(bottom->isFlipY(), c.flipped);
        // Each piece overlaps the middle by one point.
        EXPECT_NEAR(top->boundingBox().minY(), mid.maxY() - 1, 0.01f);
        EXPECT_NEAR(bottom->boundingBox().maxY(), mid.minY() + 1, 0.01f);

        EXPECT_EQ(character->describe(), "shop_hire_0_1.png");
        if (c.flipped) {
            // Standing on the top piece, at its right edge.
            EXPECT_NEAR(character->position().x, top->boundingBox().maxX(), 0.01f);
            EXPECT_NEAR(character->position().y, top->boundingBox().maxY(), 0.01f);
        } else {
            EXPECT_NEAR(character->position().x, bottom->boundingBox().maxX(), 0.01f);
            EXPECT_NEAR(character->position().y, bottom->boundingBox().minY() - character->contentSize().height / 2,
                        0.01f);
        }
        // Off the root before the next case, whose lookup by tag 20001 must find its own balloon.
        layer->removeAlert();
        EXPECT_EQ(root->getChildByTag(20001), nullptr);
    }
}

// The place handed to create is where the OK button goes, and the balloon has to avoid that
// button. First a balloon without a target shows the usual places; then a button is put exactly
// there. When no place is clear, the balloon keeps the height asked for and the character is
// hidden instead of covering the control.
TEST_F(AlertLayerTest, ABalloonAndItsCharacterKeepClearOfTheControlTheyPointAt)
{
    // Where the centred balloon and its character stand when they point at nothing.
    Ptr<AlertLayer> plain = balloon(AlertLayer::kPositionCentre, kText);
    ASSERT_TRUE(plain);
    const Rect usualBalloon = plain->getChildByTag(AlertLayer::kTagMiddle)->boundingBox();
    const Rect usualCharacter = plain->getChildByTag(AlertLayer::kTagCharacter)->boundingBox();
    plain->removeAlert();

    const struct {
        const char* name;
        Point at;       // the control pointed at
        float okScale;  // its size, as a scale of the OK picture
        // Decides which set of checks applies: moved clear of the control, or left in place with
        // the character hidden.
        bool clear;     // some place leaves the balloon clear of it
    } cases[] = {
        {"a button under the balloon", usualBalloon.center(), 1, true},
        {"a button under the character", usualCharacter.center(), 1, true},
        {"a wide button under the balloon", usualBalloon.center(), 1.5f, true},
        {"a control over the whole screen", usualBalloon.center(), 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<AlertLayer> layer = AlertLayer::create(kText, root.get(), AlertLayer::kPositionCentre, true, false, false,
                                                   "tmp_btn_yes.png", record("ok"), c.at, c.okScale);
        ASSERT_TRUE(layer);
        // Measured from the button as built, so the scale is already included.
        const Rect control = button(layer.get(), AlertLayer::kTagOk)->worldBoundingBox();
        const Rect middle = layer->getChildByTag(AlertLayer::kTagMiddle)->boundingBox();
        Node* character = layer->getChildByTag(AlertLayer::kTagCharacter);
        ASSERT_TRUE(character);
        if (c.clear) {
            EXPECT_FALSE(middle.intersects(control)) << "the balloon moved off the control";
            EXPECT_TRUE(character->isVisible());
            EXPECT_FALSE(character->boundingBox().intersects(control));
        } else {
            EXPECT_NEAR(middle.midY(), usualBalloon.midY(), 0.01f) << "nowhere is clear: the place asked for";
            EXPECT_FALSE(character->isVisible()) << "it would stand over the control at either end";
        }
        layer->removeAlert();
    }
}

TEST_F(AlertLayerTest, TheCharacterStepsToTheOtherEndWhenOnlyItCoversTheControl)
{
    // A control just below the balloon's right end, where the character stands, and clear of
    // the balloon itself: the balloon stays, the character crosses over and the tail turns.
    Ptr<AlertLayer> plain = balloon(AlertLayer::kPositionTop, kText);
    ASSERT_TRUE(plain);
    const Rect usual = plain->getChildByTag(AlertLayer::kTagCharacter)->boundingBox();
    const Rect balloonBottom = plain->getChildByTag(AlertLayer::kTagBottom)->boundingBox();
    plain->removeAlert();
    // At scale 0.5 the button is 50 x 20. A centre at least 40 below the balloon's lowest piece
    // leaves 30 points between that piece and the button's top, so the balloon has no reason to
    // move.
    const Point at{usual.midX(), std::min(usual.midY(), balloonBottom.minY() - 40)};
    Ptr<AlertLayer> layer = AlertLayer::create(kText, root.get(), AlertLayer::kPositionTop, true, false, false,
                                               "tmp_btn_yes.png", record("ok"), at, 0.5f);
    ASSERT_TRUE(layer);
    Node* character = layer->getChildByTag(AlertLayer::kTagCharacter);
    const Rect control = button(layer.get(), AlertLayer::kTagOk)->worldBoundingBox();
    ASSERT_TRUE(character && character->isVisible());
    // The minimum above could push the control below the character, and then the test would prove
    // nothing; this stops it in that case.
    ASSERT_TRUE(usual.intersects(control)) << "the fixture puts the control under the character";
    // At the balloon's left end, whole on the screen.
    EXPECT_LT(character->position().x, Director::instance().visibleSize().width / 2);
    EXPECT_GE(character->boundingBox().minX(), 0);
    EXPECT_FALSE(character->boundingBox().intersects(control));
    EXPECT_TRUE(static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagBottom))->isFlipX()) << "the tail turns";
}

// Looks at the wrapped lines as the label reports them. The balloon has to choose its breaks so
// that nothing is stranded, while the font stays at its usual size of 16 in the cases listed here.
TEST_F(AlertLayerTest, NoLineOfABalloonHoldsOneCharacterAlone)
{
    const struct {
        const char* text;
        bool shrinks;
    } cases[] = {
        // Filled line by line the last "な" would wrap alone: the breaks take a word down instead.
        {"「ゆげみコイン」で助手を雇うと\n研究時間をより短くしてくれるでな", false},
        {kText, false},
        // English: a written line a little too long breaks earlier rather than leave its last
        // word alone.
        {"Recipes only ゆげみ coins can buy\nshow a golden \"?\".", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionCentre, c.text);
        ASSERT_TRUE(layer);
        auto* label = dynamic_cast<Label*>(layer->getChildByTag(AlertLayer::kTagText));
        ASSERT_TRUE(label);
        const std::string last = label->lines().back();
        // Sizes are in bytes: "な" takes 3 in UTF-8, so a last line must be longer than that.
        EXPECT_GT(last.size(), std::string("な").size()) << "the last line holds more than one character";
        // The last alternative makes this hold for any text without a plain space, so in effect it
        // tests the English case: each of its lines needs a space or the word ゆげみ.
        for (const std::string& line : label->lines())
            EXPECT_TRUE(line.find(' ') != std::string::npos || line.find("ゆげみ") != std::string::npos ||
                        std::string(c.text).find(' ') == std::string::npos)
                << "no English line holds one word alone: " << line;
        EXPECT_EQ(label->fontSize() < 16, c.shrinks);
        // The lower limit for a text that has to shrink: 16 x 0.85 = 13.6.
        EXPECT_GE(label->fontSize(), 16 * 0.85f);
        layer->removeAlert();
    }
}

TEST_F(AlertLayerTest, TheCharacterBlinksAndTurnsRoundInALoop)
{
    Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionTop, kText);
    auto* character = static_cast<Sprite*>(layer->getChildByTag(AlertLayer::kTagCharacter));
    ASSERT_TRUE(character);
    int now = 0;
    // Turns a time since the balloon appeared into frames and runs only the difference. 0.96 s is
    // frame 23 and 1.3 s is frame 31, so the second call runs 8 frames. Times must rise from call
    // to call, since frames cannot be run backwards.
    auto at = [&](float seconds) {
        int frame = static_cast<int>(seconds * 24);
        frames(frame - now);
        now = frame;
    };
    // 1 s still, then the first frame for 0.25 s and the second for 0.25 s.
    at(0.96f);
    EXPECT_EQ(character->describe(), "shop_hire_0_1.png");
    // The second picture shows from 1.25 s to 1.5 s, so 1.3 s falls inside it and 1.6 s after it.
    at(1.3f);
    EXPECT_EQ(character->describe(), "shop_hire_0_2.png");
    at(1.6f);
    EXPECT_EQ(character->describe(), "shop_hire_0_1.png");
    // Mirrored from 4.5 s (1 + 0.5 + 1.25 + 0.5 + 1.25) until 4.5 + 1.25 + 0.5 + 2.5 = 8.75 s.
    at(4.4f);
    EXPECT_FALSE(character->isFlipX());
    at(5.0f);
    EXPECT_TRUE(character->isFlipX());
    at(9.0f);
    EXPECT_FALSE(character->isFlipX());
    // One round is 11.25 s; the next one mirrors again at 15.75 s.
    at(15.5f);
    EXPECT_FALSE(character->isFlipX());
    at(16.0f);
    EXPECT_TRUE(character->isFlipX());
}

// An empty text still makes the middle but hides it: the lone button is placed by the middle's
// height, 60 / 4 = 15 points below the centre. The other pieces are not created at all.
TEST_F(AlertLayerTest, WithoutTextOnlyTheButtonIsShown)
{
    Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionTop, "");
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->getChildByTag(AlertLayer::kTagMiddle)->isVisible());
    for (int tag : {AlertLayer::kTagTop, AlertLayer::kTagBottom, AlertLayer::kTagCharacter, AlertLayer::kTagText})
        EXPECT_EQ(layer->getChildByTag(tag), nullptr) << tag;
    // The lone OK button, given no place, sits a quarter of the middle's height below the centre.
    Node* menu = layer->getChildByTag(AlertLayer::kTagMenu);
    ASSERT_TRUE(menu && button(layer.get(), AlertLayer::kTagOk));
    EXPECT_NEAR(menu->position().x, 160, 0.01f);
    EXPECT_NEAR(menu->position().y, Director::instance().visibleSize().height / 2 - 60.0f / 4, 0.01f);
}

// Follows one screen button through the whole life of the overlays. It answers before them, is
// covered by balloon and blocker, stays covered by the blocker alone, and answers again once the
// blocker has been removed explicitly. Whoever closes the last balloon must therefore remove the
// blocker too, or the screen stays dead.
TEST_F(AlertLayerTest, TheBlockerIsCreatedOnceAndOutlivesTheBalloon)
{
    addScreenButton({160, 100});
    tap({160, 100});
    ASSERT_EQ(screenPresses, 1) << "the screen button works before any overlay";

    Ptr<AlertLayer> first = balloon(AlertLayer::kPositionTop, kText);
    auto* blocker = dynamic_cast<BaseAlertLayer*>(root->getChildByTag(20000));
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->zOrder(), 20000);
    // Fully transparent: it stops touches without being seen.
    EXPECT_EQ(blocker->opacity(), 0);
    Point centre{160, Director::instance().visibleSize().height / 2};
    for (int tag : {BaseAlertLayer::kTagStar, BaseAlertLayer::kTagSmoke}) {
        auto* particles = dynamic_cast<ParticleSystem*>(blocker->getChildByTag(tag));
        ASSERT_NE(particles, nullptr) << tag;
        EXPECT_EQ(particles->zOrder(), tag);
        EXPECT_NEAR(particles->position().x, centre.x, 0.01f);
        EXPECT_NEAR(particles->position().y, centre.y, 0.01f);
    }
    EXPECT_EQ(blocker->getChildByTag(BaseAlertLayer::kTagStar)->describe(), "particle_Star.plist");

    tap({160, 100});
    EXPECT_EQ(screenPresses, 1) << "the balloon and the blocker swallow the touch";

    tapNode(button(first.get(), AlertLayer::kTagOk));
    EXPECT_EQ(root->getChildByTag(20001), nullptr);
    ASSERT_EQ(root->getChildByTag(20000), blocker);
    tap({160, 100});
    EXPECT_EQ(screenPresses, 1) << "the blocker stays after the balloon has closed";

    // A second balloon and a second create find the blocker already there.
    Ptr<AlertLayer> second = balloon(AlertLayer::kPositionLow, kText);
    // create hands back the blocker already on the root, so code that needs it can call create
    // without checking first.
    EXPECT_EQ(BaseAlertLayer::create().get(), blocker);
    // The second argument picks among children with the same tag, counted from 1; null for 2 means
    // there is just one blocker.
    EXPECT_EQ(root->getChildByTag(20000, 2), nullptr);
    second->removeAlert();
    // The single call is the one from the OK tap above.
    EXPECT_TRUE(calls.size() == 1) << "removeAlert calls no handler";

    blocker->removeAlert();
    EXPECT_EQ(root->getChildByTag(20000), nullptr);
    tap({160, 100});
    EXPECT_EQ(screenPresses, 2);
}

// The two buttons differ in order: OK calls its handler first and then closes, cancel closes first
// and then calls. A cancel handler must not rely on the sender's parent, which is null by then.
TEST_F(AlertLayerTest, OkCallsItsHandlerWhileTheBalloonIsUpCancelAfterItHasGone)
{
    struct Case {
        int tag;
        const char* handler;
        bool attachedWhenCalled;
    };
    for (Case c : {Case{AlertLayer::kTagOk, "ok", true}, Case{AlertLayer::kTagCancel, "cancel", false}}) {
        SCOPED_TRACE(c.handler);
        calls.clear();
        // This reference keeps the balloon and its buttons alive after it has left the root, so
        // the raw pointers below may still be used after the tap.
        Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionCentre, kText, false, true);
        Node* ok = button(layer.get(), AlertLayer::kTagOk);
        Node* cancel = button(layer.get(), AlertLayer::kTagCancel);
        ASSERT_TRUE(ok && cancel);
        // One row under the middle's centre, the buttons (middle width - 2 x button width) / 3 apart.
        Rect mid = layer->getChildByTag(AlertLayer::kTagMiddle)->worldBoundingBox();
        Rect a = ok->worldBoundingBox(), b = cancel->worldBoundingBox();
        // (280 - 200) / 3 is about 26.67: the same space to the left of the row, between the
        // buttons and to the right.
        EXPECT_NEAR(b.minX() - a.maxX(), (280.0f - 2 * 100) / 3, 0.01f);
        EXPECT_NEAR((a.minX() + b.maxX()) / 2, mid.midX(), 0.01f);
        EXPECT_NEAR(a.midY(), mid.midY() - mid.size.height / 4, 0.01f);
        // Called to empty the record of sounds, so that the check after the tap sees only what the
        // tap caused.
        sounds();

        tapNode(c.tag == AlertLayer::kTagOk ? ok : cancel);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, c.handler);
        EXPECT_EQ(calls[0].sender, layer.get());
        EXPECT_EQ(calls[0].senderAttached, c.attachedWhenCalled);
        EXPECT_EQ(layer->parent(), nullptr);
        EXPECT_TRUE(sounds().empty()) << "only a tap-anywhere balloon sounds when it closes";
        frames(1);
        tap(centreOf(ok));
        EXPECT_EQ(calls.size(), 1u) << "a closed balloon takes no more touches";
        // The blocker outlives its balloon; without it, the next case starts from the same state
        // as the first.
        root->removeChildByTag(20000);
    }
}

// A tap-anywhere balloon has no menu, and the OK handler answers the touch itself. As with the OK
// button, the handler runs while the balloon is still attached. This is the one way of closing
// that plays the button sound.
TEST_F(AlertLayerTest, TapAnywhereClosesOnAnyTouchWithTheBalloonAsSender)
{
    Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionTop, kText, true);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getChildByTag(AlertLayer::kTagMenu), nullptr) << "no buttons";
    sounds();
    // Near the screen's corner and outside the balloon, whose 280 wide middle starts at x 20.
    tap({5, 5});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "ok");
    EXPECT_EQ(calls[0].sender, layer.get());
    EXPECT_TRUE(calls[0].senderAttached);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"effect SE_Button_1.mp3"});
    tap({5, 5});
    EXPECT_EQ(calls.size(), 1u);

    // Without an OK handler it just closes.
    Ptr<AlertLayer> bare =
        AlertLayer::create(kText, nullptr, AlertLayer::kPositionTop, true, true, false, "", nullptr, Point{}, 1);
    ASSERT_TRUE(bare);
    tap({300, 400});
    EXPECT_EQ(bare->parent(), nullptr);
}

// The frame normally keeps 3 points from the button on either side. On a side where the button's
// edge is closer than 3 points to the screen's edge, or past it, the margin becomes -1.5, so the
// border's outer edge falls on the button's own edge.
TEST_F(AlertLayerTest, OutlineOnlyDrawsARedFrameWithNarrowerMarginsAtTheScreenEdges)
{
    struct Case {
        float x;
        float leftMargin, rightMargin;
    };
    // The button is 100 x 40; the border is 3 wide, centred on the frame.
    const Case cases[] = {{20, -1.5f, 3}, {160, 3, 3}, {300, 3, -1.5f}, {52, -1.5f, 3}, {53, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        Point at{c.x, 200};
        Ptr<AlertLayer> layer = AlertLayer::create("", root.get(), AlertLayer::kPositionTop, true, false, true,
                                                   "tmp_btn_yes.png", record("ok"), at, 1);
        auto* outline = dynamic_cast<DrawNode*>(layer->getChildByTag(AlertLayer::kTagOutline));
        ASSERT_NE(outline, nullptr);
        ExtentCanvas canvas;
        // Drawn directly onto the measuring canvas with an identity transform, so the numbers are
        // in the layer's own coordinates.
        outline->visit(canvas, Transform{}, DrawState{});
        EXPECT_NEAR(canvas.minX, c.x - 50 - c.leftMargin - 1.5f, 0.01f);
        EXPECT_NEAR(canvas.maxX, c.x + 50 + c.rightMargin + 1.5f, 0.01f);

        auto* ok = dynamic_cast<MenuItemSprite*>(button(layer.get(), AlertLayer::kTagOk));
        ASSERT_NE(ok, nullptr);
        // Hidden by opacity and not by visibility, so the button goes on taking touches.
        EXPECT_EQ(ok->normalImage()->opacity(), 0) << "the button itself is invisible";
        EXPECT_NEAR(centreOf(ok).x, c.x, 0.01f);
        tapNode(ok);
        EXPECT_EQ(calls.size(), 1u) << "the invisible button still works";
        calls.clear();
        root->removeChildByTag(20000);
    }
}

// The hand picture points up, so below the button it is used as it is and above the button it is
// turned by 180 degrees. Either way the fingertip reaches kTipDepth into the button.
TEST_F(AlertLayerTest, ThePointerSitsUnderOrOverTheButtonAndSwapsItsFrames)
{
    for (bool below : {true, false}) {
        SCOPED_TRACE(below ? "below" : "above");
        Ptr<AlertLayer> layer = AlertLayer::create("", root.get(), AlertLayer::kPositionTop, below, false, true,
                                                   "tmp_btn_yes.png", record("ok"), Point{160, 200}, 1);
        Node* ok = button(layer.get(), AlertLayer::kTagOk);
        Sprite* pointer = nullptr;
        // The pointer is found by its first picture, so this has to happen before any frame runs:
        // five frames later it shows the second one.
        for (auto& child : ok->children())
            if (child->describe() == "tmp_point_1.png") pointer = static_cast<Sprite*>(child.get());
        ASSERT_NE(pointer, nullptr);
        // The fingertip (the picture's top centre, turned with it) a little inside the button's
        // edge, the hand outside it.
        const Rect box = ok->worldBoundingBox();
        // Converted through the node's own transform, so the turn is included: for the turned hand
        // the picture's top centre ends up at the bottom.
        const Point tip =
            pointer->convertToWorldSpace({pointer->contentSize().width / 2, pointer->contentSize().height});
        EXPECT_NEAR(tip.x, 160, 0.01f);
        EXPECT_NEAR(tip.y, below ? box.minY() + PointerPlacement::kTipDepth : box.maxY() - PointerPlacement::kTipDepth,
                    0.01f);
        EXPECT_FLOAT_EQ(pointer->rotation(), below ? 0 : 180);
        EXPECT_EQ(pointer->opacity(), 255) << "outline-only hides the button, not the pointer";
        frames(5);
        EXPECT_EQ(pointer->describe(), "tmp_point_2.png");
        EXPECT_LT(pointer->scaleY(), 1.0f) << "pulsing";
        layer->removeAlert();
    }
}

// The arrow keeps its full 40 x 48 where that fits. If it would cross a side of the screen it is
// scaled to the width asked for, 20 / 40, and if it would reach into the advertising band to the
// height asked for, 36 / 48. When both apply the smaller scale wins, so the arrow meets both
// limits.
TEST_F(AlertLayerTest, TheBlueArrowShrinksWhereItWouldLeaveTheScreen)
{
    struct Case {
        Point point;
        float scale;
    };
    // The arrow is 40 x 48; the size asked for is 20 x 36.
    const Case cases[] = {
        {{160, 300}, 1.0f},  // inside
        {{10, 300}, 0.5f},   // over the left edge: 20 / 40
        {{315, 300}, 0.5f},  // over the right edge
        {{160, 80}, 0.75f},  // into the advertising band: 36 / 48
        {{160, 470}, 1.0f},  // its top stays below the screen's top
        {{10, 80}, 0.5f},    // both: the smaller
    };
    Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionTop, kText);
    for (const Case& c : cases) {
        Sprite* arrow = layer->createBlueArrow(c.point, Size{20, 36});
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->scale(), c.scale) << c.point.x << "," << c.point.y;
        // The distance is half of the full 48 for every case, shrunk or not.
        EXPECT_NEAR(arrow->position().y, c.point.y - 24, 0.01f);
    }
    Sprite* arrow = layer->createBlueArrow({160, 300}, Size{20, 36});
    // Half a bob takes 12 frames, half a second: from 276 down to 252, and 12 more frames bring it
    // back.
    frames(12);
    EXPECT_NEAR(arrow->position().y, 300 - 24 - 24, 0.5f) << "bobbing down by half its height";
    EXPECT_EQ(arrow->describe(), "tmp_point2_1.png");
    frames(12);
    EXPECT_NEAR(arrow->position().y, 300 - 24, 0.5f);

    // Turned up (for a control at the screen's top), it stands on its point and bobs up.
    Sprite* up = layer->createBlueArrow({160, 300}, Size{20, 36}, true);
    ASSERT_NE(up, nullptr);
    EXPECT_FLOAT_EQ(up->rotation(), 180);
    EXPECT_NEAR(up->position().y, 300 + 24, 0.01f);
    frames(12);
    // The same movement mirrored: from 324 up to 348.
    EXPECT_NEAR(up->position().y, 300 + 24 + 24, 0.5f) << "bobbing up, towards what it points at";
}

// Two particle sources share one tag and are told apart by their order, the left one first. They
// stand at 0.4 and 0.6 of the width, 128 and 192 on a screen 320 wide, and a fifth of the screen's
// height above its top edge, so the paper comes into view by falling.
TEST_F(AlertLayerTest, CongratulationsDropConfettiFromAboveTheScreen)
{
    Ptr<AlertLayer> layer = balloon(AlertLayer::kPositionTop, kText);
    layer->createCongratulations();
    Size win = Director::instance().visibleSize();
    Node* left = layer->getChildByTag(AlertLayer::kTagConfetti, 1);
    Node* right = layer->getChildByTag(AlertLayer::kTagConfetti, 2);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->describe(), "particle_Kamifubuki7L.plist");
    EXPECT_EQ(right->describe(), "particle_Kamifubuki7R.plist");
    EXPECT_NEAR(left->position().x, 0.4f * win.width, 0.01f);
    EXPECT_NEAR(right->position().x, 0.6f * win.width, 0.01f);
    EXPECT_NEAR(left->position().y, 1.2f * win.height, 0.01f);
    // It falls behind the balloon's pieces and text, never over a word.
    for (int tag : {AlertLayer::kTagTop, AlertLayer::kTagMiddle, AlertLayer::kTagText})
        EXPECT_LT(left->zOrder(), layer->getChildByTag(tag)->zOrder()) << tag;
}

}  // namespace
