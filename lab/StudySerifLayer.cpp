/*
 * Shows a random dialogue line in a balloon made of a stretchable body and two end pieces, then
 * takes itself off the screen. init adds the body and calls setStyle, which draws a group, then a
 * line in it, creates the text label and hands its height to layOut. layOut stretches the body to
 * that height and fits the end pieces to its edges. The pieces and the text are found by tag, so
 * the body must exist before setStyle runs, and the label must be added before layOut places it.
 */
#include "lab/StudySerifLayer.h"

#include "catalogue/SerifData.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "lab/StudySerifLayerTags.h"

using engine::Ptr;
using engine::Size;
namespace Tags = StudySerifLayerTags;

namespace {

const char* const kBody = "study_word_2.png";
const char* const kUpperEnd = "study_word_1.png";
const char* const kTailEnd = "study_word_3.png";
const char* const kTabBar = "main_btn_back.png";
constexpr float kTextSize = 16;
// The text wraps at this share of the balloon's width.
constexpr float kWrapShare = 0.9082397f;
// Raises the balloon this far above the window's middle in the two middle styles.
constexpr float kLift = 25;
constexpr int kGroupDrawLow = 1, kGroupDrawHigh = 4;
constexpr int kTriviaDraw = 3, kPlayDraw = 4;

// Null when the child is missing or isn't a sprite. setStyle and layOut use the body without
// testing, which holds because init fails if the body can't be created.
engine::Sprite* piece(engine::Node* layer, int tag)
{
    return dynamic_cast<engine::Sprite*>(layer->getChildByTag(tag));
}

}  // namespace

Ptr<StudySerifLayer> StudySerifLayer::create(int style)
{
    return engine::makeObject<StudySerifLayer>(style);
}

bool StudySerifLayer::init(int style)
{
    const Size win = engine::Director::instance().visibleSize();
    // A fully transparent layer as large as the visible window; layOut later takes its own content
    // size as the window size.
    if (!ColorLayer::init({0, 0, 0, 0}, win.width, win.height)) return false;
    Ptr<engine::Sprite> body = engine::Sprite::createWithFrameName(kBody);
    if (!body) return false;
    body->setPosition(win.width / 2, win.height / 2 + kLift);
    addChild(body, Tags::kBody, Tags::kBody);
    // Has to come after the body is added, since setStyle reads the body's width to wrap the text.
    setStyle(style);
    return true;
}

StudySerifLayer::Group StudySerifLayer::groupOfDraw(int draw)
{
    if (draw == kTriviaDraw) return Group::kTrivia;
    if (draw == kPlayDraw) return Group::kPlay;
    // Every draw other than 3 and 4 ends here, so a number outside 1 to 4 also gives an invasion
    // line.
    return Group::kInvasion;
}

int StudySerifLayer::groupSize(Group group)
{
    SerifData* data = SerifData::sharedSerifData();
    // Without the dialogue table the size is 0 and lineOf returns an empty text, which makes
    // setStyle hide the body.
    if (!data) return 0;
    switch (group) {
        case Group::kTrivia:
            return data->getTriviaDescCount();
        case Group::kPlay:
            return data->getPlayDescCount();
        default:
            return data->getInvasionDescCount();
    }
}

std::string StudySerifLayer::lineOf(Group group, int n)
{
    SerifData* data = SerifData::sharedSerifData();
    if (!data) return "";
    switch (group) {
        case Group::kTrivia:
            return data->getTriviaDescription(n).asString();
        case Group::kPlay:
            return data->getPlayDescription(n).asString();
        default:
            return data->getInvasionDescription(n).asString();
    }
}

void StudySerifLayer::setStyle(int style)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    const Group group = groupOfDraw(CommonFunction::getRandInt(kGroupDrawLow, kGroupDrawHigh));
    // Lines are numbered from 1, so the group's size is itself a valid line number.
    const std::string text = lineOf(group, CommonFunction::getRandInt(1, groupSize(group)));

    // Drops the line of an earlier call, so a repeated setStyle doesn't put two texts on top of
    // each other.
    removeChildByTag(Tags::kText);
    engine::Sprite* body = piece(this, Tags::kBody);
    // The unscaled width, and layOut only changes the vertical scale, so the wrap is the same on
    // every call. A body 300 wide wraps at about 272.
    const float wrap = body->contentSize().width * kWrapShare;
    Ptr<engine::Label> label =
        engine::Label::create(text, KitConstants::kTextFont, kTextSize, Size{wrap, 0}, engine::TextAlignment::Left);
    if (text.empty() || !label) {
        // No such line: nothing to say.
        body->setVisible(false);
    } else {
        label->setColor({0, 0, 0});
        addChild(label, Tags::kText, Tags::kText);
        layOut(style, label->contentSize().height);
    }
    // Scheduled in both cases, so a balloon with nothing to say also removes itself.
    scheduleOnce([this](float) { removeAlert(); }, kShowSeconds, kRemoveKey);
}

void StudySerifLayer::layOut(int style, float textHeight)
{
    const Size win = contentSize();
    engine::Sprite* body = piece(this, Tags::kBody);
    // The end pieces are created anew each time, because the style decides which picture goes on
    // top and how it is mirrored.
    removeChildByTag(Tags::kTopPiece);
    removeChildByTag(Tags::kBottomPiece);
    body->setVisible(true);
    const Size b = body->contentSize();
    // Only the height is stretched: a body 20 high with text 60 high gets a vertical scale of 3.
    // The ends are separate sprites, so they keep their shape.
    if (b.height > 0) body->setScaleY(textHeight / b.height);

    const bool low = style == kStyleLowLeft || style == kStyleLowRight;
    Ptr<engine::Sprite> top = engine::Sprite::createWithFrameName(low ? kTailEnd : kUpperEnd);
    Ptr<engine::Sprite> bottom = engine::Sprite::createWithFrameName(low ? kUpperEnd : kTailEnd);
    if (low) {
        // Just above the tab bar, the tail pointing up at the researcher.
        float above = CommonFunction::getAdHeight();
        // This sprite is never added to the screen; it only supplies the tab bar's height.
        if (Ptr<engine::Sprite> bar = engine::Sprite::createWithFrameName(kTabBar))
            above += bar->contentSize().height * CommonFunction::getButtonScale();
        const float bottomHeight = bottom ? bottom->contentSize().height : 0;
        // Leaves room for the bottom piece under the body. With 100 below, a bottom piece 10 high
        // and text 60 high, the centre is at 140 and the body reaches from 110 to 170.
        body->setPosition(win.width / 2, above + bottomHeight + textHeight / 2);
        if (top) {
            top->setFlipY(true);
            top->setFlipX(style == kStyleLowLeft);
        }
        if (bottom) bottom->setFlipY(true);
    } else {
        // Set again even though init used the same place, since an earlier style may have moved
        // the body down.
        body->setPosition(win.width / 2, win.height / 2 + kLift);
        if (bottom) bottom->setFlipX(style == kStyleTailLeft);
    }
    // Must follow the scaling and positioning above, as both ends and the text are placed from
    // this box.
    const engine::Rect box = body->boundingBox();
    if (top) {
        top->setAnchorPoint({0.5f, 0});
        // The ends overlap the body by one unit at each seam, so no gap shows between the pieces.
        top->setPosition(box.midX(), box.maxY() - 1);
        addChild(top, Tags::kTopPiece, Tags::kTopPiece);
    }
    if (bottom) {
        bottom->setAnchorPoint({0.5f, 1});
        bottom->setPosition(box.midX(), box.minY() + 1);
        addChild(bottom, Tags::kBottomPiece, Tags::kBottomPiece);
    }
    if (engine::Node* label = getChildByTag(Tags::kText)) label->setPosition(box.midX(), box.midY());
}

void StudySerifLayer::removeAlert()
{
    // Holds a reference until the function returns, since removal may drop the last one while this
    // method is still running.
    Ptr<StudySerifLayer> self(this);
    removeFromParent();
}
