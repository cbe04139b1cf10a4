/*
 * Shows one how-to-play page as a layer: a red title and a scrolling body on a paper between two
 * rollers. init() sets up input and background, then build() lays the page out from the top down,
 * each height resting on the one measured before it. Touches go through taps_, which tells a tap
 * from a drag; a tap or the back key removes the layer.
 */
#include "rewards/HowToPlayDetailLayer.h"

#include <algorithm>

#include "catalogue/HowToPlayData.h"
#include "common/GameConstants.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "rewards/ListScreenFrame.h"
#include "rewards/PaperScroll.h"

using namespace engine;

namespace {
constexpr float kTitleSize = 20;
constexpr float kTitleBoxHeight = 20;
constexpr float kTitleWrapShare = 0.84375f;
constexpr float kBodySize = 16;
// The body spans the paper as the title does.
constexpr float kBodyWidthShare = kTitleWrapShare;
// Half of what the body leaves free, so it sits centred: on a paper 320 wide the body takes 270
// and starts 25 from the left edge.
constexpr float kBodyLeftShare = (1 - kBodyWidthShare) / 2;
constexpr float kBodySizeStep = 0.5f;
constexpr float kBodyHeightFactor = 1.5f;
constexpr Color3 kTitleColor{255, 0, 0};

const char* font()
{
    return GameConstants::kFonts[GameConstants::kTextFont];
}
// The body's size: the largest, down to the smallest readable, at which the page's own lines
// fit its width unbroken (they were written as lines); the smallest readable when none does.
float bodySizeFor(const std::string& text, float width)
{
    // Without given dimensions the label does not wrap, so its width is that of its longest line.
    // Sizes run 16, 15.5, 15 and so on; halves are exact in a float, so no rounding error builds
    // up.
    for (float size = kBodySize; size >= GameConstants::kSmallestReadableTextSize; size -= kBodySizeStep) {
        Ptr<Label> plain = Label::create(text, font(), size);
        if (plain && plain->contentSize().width <= width) return size;
    }
    return GameConstants::kSmallestReadableTextSize;
}
}  // namespace

Ptr<HowToPlayDetailLayer> HowToPlayDetailLayer::create(int index)
{
    return makeObject<HowToPlayDetailLayer>(index);
}

bool HowToPlayDetailLayer::init(int index)
{
    if (!Layer::init()) return false;
    setTouchMode(kTouchPriority, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    ListScreenFrame::addBackground(this, kTagBack, kTagVeil);
    // `index` counts from 0 and the records from 1: index 0 shows record 1.
    build(index + 1);
    return true;
}

// Stops early when the paper, the body or the scroll view cannot be made. init() still succeeds
// then, and the layer stays up with what was added so far and can be closed as usual.
void HowToPlayDetailLayer::build(int record)
{
    PaperScroll::Geometry paper = PaperScroll::add(this, {kTagTopRoller, kTagBottomRoller, kTagPaper});
    if (!paper.built) return;
    Rect topBox = paper.top, bottomBox = paper.bottom;
    Size p = paper.paper;

    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    std::string titleText = pages ? pages->getTitle(record).asString() : "";
    std::string bodyText = pages ? pages->getDescription(record).asString() : "";

    float paperCentreX = bottomBox.minX() + p.width / 2;
    // These hold when no title can be made: the text view then reaches up to the top roller.
    float titleBottom = topBox.minY();
    float titleHeight = 0;
    if (Ptr<Label> title = Label::create(titleText, font(), kTitleSize, {p.width, kTitleBoxHeight},
                                         TextAlignment::Center, VerticalTextAlignment::Center)) {
        // Wrapped inside the paper, as tall as its text.
        title->setDimensions({kTitleWrapShare * p.width, 0});
        title->setColor(kTitleColor);
        title->setAnchorPoint({0.5f, 0.5f});
        // Read only after setDimensions(), as the label was created with a fixed box height. The
        // title's centre goes one title height below the roller: with the roller's edge at 400 and
        // a height of 24, the centre is at 376 and the bottom at 364.
        titleHeight = title->contentSize().height;
        title->setPosition(paperCentreX, topBox.minY() - titleHeight);
        titleBottom = title->position().y - titleHeight / 2;
        addChild(title, kTagTitle, kTagTitle);
    }

    float bodyWidth = kBodyWidthShare * p.width;
    float bodySize = bodySizeFor(bodyText, bodyWidth);
    float plainHeight = 0;
    if (Ptr<Label> measure = Label::create(bodyText, font(), bodySize)) plainHeight = measure->contentSize().height;
    // Room for the text as wrapped at the body's width, so that a long page is never cut off.
    float wrappedHeight = 0;
    if (Ptr<Label> wrapped = Label::create(bodyText, font(), bodySize, {bodyWidth, 0}, TextAlignment::Left))
        wrappedHeight = wrapped->contentSize().height;
    // A plain height of 100 gives 150, unless the wrapped text needs more: at 180 wrapped, the
    // body is 180 high.
    float bodyHeight = std::max(kBodyHeightFactor * plainHeight, wrappedHeight);
    Ptr<Label> body = Label::create(bodyText, font(), bodySize, {bodyWidth, bodyHeight}, TextAlignment::Left,
                                    VerticalTextAlignment::Top);
    if (!body) return;
    body->setColor(kBlack);
    body->setAnchorPoint({0, 0});
    body->setPosition(0, 0);

    float viewBottom = bottomBox.maxY();
    // Leaves another half title height as a gap, 352 in the example above. A title too tall for
    // the paper gives a view of height 0, not a negative one.
    float viewHeight = std::max(0.0f, titleBottom - titleHeight / 2 - viewBottom);
    Ptr<ScrollView> scroll = ScrollView::create({bodyWidth, viewHeight});
    if (!scroll) return;
    scroll->setDirection(ScrollView::Direction::Vertical);
    scroll->setPosition(bottomBox.minX() + kBodyLeftShare * p.width, viewBottom);
    scroll->container()->addChild(body);
    scroll->setContentSize(body->contentSize());
    // Offsets count from the bottom, so this one puts the text's top edge at the view's top: a
    // view of 200 with a body of 300 starts at -100. A body shorter than the view gets a positive
    // offset and also starts at the top.
    scroll->setContentOffset({0, viewHeight - body->contentSize().height}, false);
    scroll->setTouchPriority(kTouchPriority);
    addChild(scroll, kTagScroll, kTagScroll);
}

// Accepts a touch wherever it lands, so a tap beside the paper closes the page too.
bool HowToPlayDetailLayer::onTouchBegan(const Touch& touch)
{
    taps_.began(touch.location);
    return true;
}

void HowToPlayDetailLayer::onTouchMoved(const Touch& touch)
{
    taps_.moved(touch.location);
}

void HowToPlayDetailLayer::onTouchEnded(const Touch& touch)
{
    // Only a tap closes the page; a drag has scrolled the text and just re-arms the test.
    if (!taps_.ended(touch.location)) return;
    // Removal can drop the last other reference; this one keeps the layer alive until its own
    // method has returned.
    Ptr<HowToPlayDetailLayer> keep(this);
    removeFromParent();
}

void HowToPlayDetailLayer::onBackKey()
{
    if (!BackKeyPress::reachesFirst(*this)) return;
    Ptr<HowToPlayDetailLayer> keep(this);
    removeFromParent();
}

void HowToPlayDetailLayer::onTouchCancelled(const Touch&)
{
    // A cancelled touch is forgotten without being tested as a tap, so it cannot close the page.
    taps_.reset();
}
