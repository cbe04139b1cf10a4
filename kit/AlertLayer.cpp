#include "kit/AlertLayer.h"

#include <algorithm>

#include "bridge/NativeInterface.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/BaseAlertLayer.h"
#include "kit/GuideControls.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "kit/PointerPlacement.h"

using namespace engine;

namespace {
constexpr Color4 kClear{0, 0, 0, 0};
constexpr Color4 kOutlineRed{255, 0, 0, 255};

const char* const kMiddlePicture = "tmp_ballon_2.png";
const char* const kTopPicture = "tmp_ballon_1.png";
const char* const kBottomPicture = "tmp_ballon_3.png";
const char* const kTabBarPicture = "main_btn_back.png";
const char* const kCharacterFormat = "shop_hire_0_%d.png";
const char* const kPointerFrames[] = {"tmp_point_1.png", "tmp_point_2.png"};
const char* const kArrowFrames[] = {"tmp_point2_1.png", "tmp_point2_2.png"};
constexpr float kUpwards = 180;
const char* const kConfettiLeft = "particle_Kamifubuki7L.plist";
const char* const kConfettiRight = "particle_Kamifubuki7R.plist";

constexpr float kTextSize = 16;
// How far a balloon's text may shrink, and by how much at a time, to keep a last character company.
constexpr float kShrinkStep = 0.5f, kSmallestTextShare = 0.85f;
// The text wraps at this share of the middle piece's width.
constexpr float kTextWidthShare = 0.9082397f;
// The middle first stands this far above the centre of the screen.
constexpr float kCentreLift = 25;
// Space kept between the balloon and the screen's edges, beyond the top piece's height.
constexpr float kEdgeGap = 5;
// The pieces overlap the middle by one point.
constexpr float kPieceOverlap = 1;
// The character's feet lie at this height of its picture.
constexpr float kCharacterFeet = 0.12987013f;

// The red outline around an outline-only button.
constexpr float kOutlineWidth = 3;
constexpr float kOutlineMargin = 3;
// Negative, so on that side the outline runs 1.5 points inside the button instead of 3 points
// outside it.
constexpr float kOutlineMarginAtEdge = -1.5f;

constexpr float kArrowBobSeconds = 0.5f;
constexpr float kConfettiLeftX = 0.4f, kConfettiRightX = 0.6f, kConfettiY = 1.2f;

// Swaps two frames every 0.2 s and pulses, for ever (the pointer and the blue arrow).
void runPointerActions(Sprite* sprite, const char* const frames[2])
{
    // The frame swap and the pulse are two separate endless actions, so they run side by side with
    // their own timing.
    sprite->runAction(RepeatForever::create(CommonFunction::createFrameAnimate(
        std::vector<std::string>{frames[0], frames[1]}, KitConstants::kPointerFrameSeconds)));
    // The pulse returns to the scale found here, so a caller must set the sprite's scale before
    // starting the actions; a later change would be undone by the next ScaleTo.
    float sx = sprite->scaleX(), sy = sprite->scaleY();
    sprite->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(KitConstants::kPulseSeconds, KitConstants::kPulseScaleX * sx, KitConstants::kPulseScaleY * sy),
        ScaleTo::create(KitConstants::kPulseSeconds, sx, sy))));
}

float frameHeight(const char* name)
{
    // A frame that is not in the cache counts as height 0, so the layout goes on without room for
    // that picture.
    const SpriteFrame* f = SpriteFrameCache::shared().frame(name);
    return f ? f->sizePoints.height : 0;
}
}  // namespace

Ptr<AlertLayer> AlertLayer::create(const std::string& text, Node* target, int position, bool pointerBelow,
                                   bool tapAnywhere, bool outlineOnly, const std::string& okPicture,
                                   AlertHandler okHandler, Point okPosition, float okScale,
                                   const std::string& cancelPicture, AlertHandler cancelHandler, Point, float)
{
    // Without a running scene there is nothing to hold the balloon, and the caller gets null.
    // Otherwise the scene keeps the layer as its child, so the returned pointer may be dropped.
    Node* host = mainGameSceneNode();
    if (!host) {
        logLine("kit", "no running scene to put the balloon on");
        return nullptr;
    }
    Ptr<AlertLayer> layer =
        makeObject<AlertLayer>(text, target, position, pointerBelow, tapAnywhere, outlineOnly, okPicture,
                               std::move(okHandler), okPosition, okScale, cancelPicture, std::move(cancelHandler));
    if (!layer) return nullptr;
    // A blocker already on the scene is reused, so opening a balloon while one is there does not
    // ask for a second.
    if (!host->getChildByTag(OverlayTags::kBlocker)) BaseAlertLayer::create();
    host->addChild(layer, OverlayTags::kBalloon, OverlayTags::kBalloon);
    return layer;
}

Ptr<AlertLayer> AlertLayer::create(const std::string& text, Node* target, int position, bool pointerBelow,
                                   bool tapAnywhere, bool outlineOnly, const std::string& okPicture,
                                   AlertHandler okHandler, Point okPosition, float okScale)
{
    return create(text, target, position, pointerBelow, tapAnywhere, outlineOnly, okPicture, std::move(okHandler),
                  okPosition, okScale, "", nullptr, Point{}, 1);
}

bool AlertLayer::init(const std::string& text, Node* target, int position, bool pointerBelow, bool tapAnywhere,
                      bool outlineOnly, const std::string& okPicture, AlertHandler okHandler, Point okPosition,
                      float okScale, const std::string& cancelPicture, AlertHandler cancelHandler)
{
    Size win = Director::instance().visibleSize();
    if (!ColorLayer::init(kClear, win.width, win.height)) return false;
    target_ = target;
    okHandler_ = std::move(okHandler);
    cancelHandler_ = std::move(cancelHandler);
    text_ = text;
    tapAnywhere_ = tapAnywhere;
    setTouchMode(KitConstants::kPriorityBlocker, true);
    setTouchEnabled(true);

    Ptr<Sprite> middle = Sprite::createWithFrameName(kMiddlePicture);
    if (!middle) return false;
    middle->setPosition(win.width / 2, win.height / 2 + kCentreLift);
    addChild(middle, kTagMiddle, kTagMiddle);

    position_ = builtAt_ = position;
    if (text_.empty())
        middle->setVisible(false);
    else
        buildText(middle.get(), position);

    if (Node* host = mainGameSceneNode()) shellButtons_ = GuideControls::shellButtons(*host);
    if (tapAnywhere_) {
        // Every balloon leaves the top bar's task button and the tabs in sight.
        if (!shellButtons_.empty()) arrange();
        return true;
    }
    buildButtons(middle.get(), pointerBelow, outlineOnly, okPicture, okPosition, okScale, cancelPicture);
    // A balloon that points at a control on the screen keeps clear of it and of its pointer.
    Node* ok = getChildByTag(kTagMenu) ? getChildByTag(kTagMenu)->getChildByTag(kTagOk) : nullptr;
    if (ok && !cancelHandler_ && (okPosition.x != 0 || okPosition.y != 0)) pointedBox_ = ok->worldBoundingBox();
    // A balloon with its own buttons under its words stays where they were built.
    if (pointedBox_) arrange();
    return true;
}

void AlertLayer::keepClearOfControlsAt(const std::vector<Point>& points)
{
    Node* host = mainGameSceneNode();
    if (!host || points.empty()) return;
    for (Point p : points)
        if (std::optional<Rect> box = GuideControls::buttonAt(*host, target_.get(), p)) alsoClear_.push_back(*box);
    arrange();
}

Rect AlertLayer::balloonBox() const
{
    // The middle piece must exist, which init makes sure of by failing without it. The end pieces
    // may be missing when their pictures are not found, and then the box is just smaller.
    Rect box = getChildByTag(kTagMiddle)->boundingBox();
    for (int tag : {kTagTop, kTagBottom})
        if (Node* piece = getChildByTag(tag)) box = box.unionWith(piece->boundingBox());
    return box;
}

namespace {
bool clearOf(const Rect& box, const std::vector<Rect>& rects)
{
    for (const Rect& r : rects)
        if (box.intersects(r)) return false;
    return true;
}
}  // namespace

Rect AlertLayer::otherEnd(const Rect& character) const
{
    // The other end of the balloon is the mirror image of this one about its middle, kept on the
    // screen (a balloon narrowed to the left edge has little room beyond its end).
    const float mirror = 2 * getChildByTag(kTagMiddle)->position().x;
    const float width = Director::instance().visibleSize().width;
    const float x = std::clamp(mirror - character.maxX(), 0.0f, std::max(0.0f, width - character.size.width));
    return Rect(x, character.minY(), character.size.width, character.size.height);
}

void AlertLayer::arrange()
{
    auto* middle = dynamic_cast<Sprite*>(getChildByTag(kTagMiddle));
    if (!middle) return;
    const Size win = Director::instance().visibleSize();
    auto buildAt = [&](int place) {
        if (place == builtAt_) return;
        for (int tag : {kTagText, kTagTop, kTagBottom, kTagCharacter}) removeChildByTag(tag);
        middle->setPosition(win.width / 2, win.height / 2 + kCentreLift);
        buildText(middle, place);
        builtAt_ = place;
    };
    // The control pointed at with its pointer at its i-th place.
    auto mustAt = [&](size_t i) {
        std::vector<Rect> must;
        if (!pointedBox_) return must;
        Rect guide = *pointedBox_;
        if (i < pointerPlaces_.size()) guide = guide.unionWith(pointerPlaces_[i].box);
        must.push_back(guide);
        return must;
    };
    auto withShell = [&](std::vector<Rect> rects) {
        rects.insert(rects.end(), shellButtons_.begin(), shellButtons_.end());
        return rects;
    };
    auto withOthers = [&](std::vector<Rect> rects) {
        rects.insert(rects.end(), alsoClear_.begin(), alsoClear_.end());
        return withShell(rects);
    };
    // How well the balloon at its place keeps clear: its pieces and one end for its character.
    auto clearAt = [&](const std::vector<Rect>& rects, bool withCharacter) {
        if (!text_.empty() && !clearOf(balloonBox(), rects)) return false;
        Node* character = getChildByTag(kTagCharacter);
        if (!withCharacter || !character) return true;
        return clearOf(character->boundingBox(), rects) || clearOf(otherEnd(character->boundingBox()), rects);
    };
    // The low place's nearest neighbour is just above the tab bar, which it covers.
    std::vector<int> places{position_};
    if (position_ == kPositionLow) places.push_back(kPositionAboveTabBar);
    for (int place : {kPositionTop, kPositionLow, kPositionAboveTabBar, kPositionCentre})
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    if (text_.empty()) places = {builtAt_};
    // The pointer's places (or none) with the balloon's: first clear of everything the stage
    // needs and of the shell's buttons with the character in sight, then without the character;
    // failing that, the pointer's first place and a balloon clear of the control pointed at and
    // the shell's buttons, then of the control pointed at alone; else the place asked for.
    const size_t pointerTries = std::max<size_t>(1, pointerPlaces_.size());
    for (bool withCharacter : {true, false})
        for (size_t i = 0; i < pointerTries; ++i)
            for (int place : places) {
                buildAt(place);
                if (clearAt(withOthers(mustAt(i)), withCharacter)) {
                    settle(i, withOthers(mustAt(i)));
                    return;
                }
            }
    for (const std::vector<Rect>& must : {withShell(mustAt(0)), mustAt(0)})
        for (int place : places) {
            buildAt(place);
            if (clearAt(must, true)) {
                settle(0, withOthers(mustAt(0)));
                return;
            }
        }
    buildAt(position_);
    settle(0, withOthers(mustAt(0)));
}

void AlertLayer::settle(size_t pointerPlace, const std::vector<Rect>& keepClear)
{
    if (pointerPlace < pointerPlaces_.size() && pointer_) {
        const PointerPlacement::Place& place = pointerPlaces_[pointerPlace];
        // In the button's own space, which the button's scale scales.
        pointer_->setPosition((place.centre.x - pointerControl_.minX()) / pointerScale_,
                              (place.centre.y - pointerControl_.minY()) / pointerScale_);
        pointer_->setRotation(place.rotation);
    }
    standCharacter(keepClear);
}

void AlertLayer::standCharacter(const std::vector<Rect>& all)
{
    Node* character = getChildByTag(kTagCharacter);
    if (!character) return;
    const Rect here = character->boundingBox(), there = otherEnd(here);
    if (clearOf(here, all)) return;
    if (!clearOf(there, all)) {
        character->setVisible(false);
        return;
    }
    character->setPosition(there.midX() + (character->position().x - here.midX()), character->position().y);
    // The balloon's tail turns to the character's new place.
    for (int tag : {kTagTop, kTagBottom})
        if (auto* piece = dynamic_cast<Sprite*>(getChildByTag(tag))) piece->setFlipX(true);
}

void AlertLayer::buildText(Sprite* middle, int position)
{
    Size win = Director::instance().visibleSize();
    // At the top the balloon stands beside the top bar's task button, narrowed to the room
    // left of it, rather than over it.
    float centreX = win.width / 2, widthScale = 1;
    const float naturalWidth = middle->contentSize().width;
    Node* host = mainGameSceneNode();
    if (std::optional<Rect> task = host && position == kPositionTop ? GuideControls::taskButton(*host) : std::nullopt;
        task && naturalWidth > 0) {
        const float right = task->minX() - kEdgeGap;
        widthScale = std::min(1.0f, (right - kEdgeGap) / naturalWidth);
        centreX = right - naturalWidth * widthScale / 2;
    }
    middle->setScaleX(widthScale);
    float wrap = kTextWidthShare * naturalWidth * widthScale;
    Ptr<Label> label = Label::create(text_, KitConstants::kTextFont, kTextSize, Size{wrap, 0}, TextAlignment::Left);
    if (!label) return;
    if (widthScale < 1) keepLinesOfFullWidth(*label, kTextWidthShare * naturalWidth);
    avoidLoneCharacter(*label);
    float textHeight = label->textSize().height;
    float middleHeight = middle->contentSize().height;
    if (middleHeight > 0) middle->setScaleY(textHeight / middleHeight);

    float m = frameHeight(kTopPicture) + kEdgeGap;
    float y = middle->position().y;
    switch (position) {
        case kPositionTop:
            y = win.height - textHeight / 2 - m;
            break;
        case kPositionLow:
            y = CommonFunction::getAdHeight() + textHeight / 2 + m;
            break;
        case kPositionAboveTabBar:
            y = CommonFunction::getAdHeight() + frameHeight(kTabBarPicture) * CommonFunction::getButtonScale() +
                textHeight / 2 + m;
            break;
        default:
            break;
    }
    middle->setPosition(centreX, y);
    label->setColor(kBlack);
    label->setPosition(middle->position());
    addChild(label, kTagText, kTagText);

    // Low balloons turn upside down: the tail piece goes on top, pointing up.
    bool low = position == kPositionLow || position == kPositionAboveTabBar;
    Ptr<Sprite> top = Sprite::createWithFrameName(low ? kBottomPicture : kTopPicture);
    Ptr<Sprite> bottom = Sprite::createWithFrameName(low ? kTopPicture : kBottomPicture);
    float middleTop = y + textHeight / 2, middleBottom = y - textHeight / 2;
    if (top) {
        top->setFlipY(low);
        top->setAnchorPoint({0.5f, 0});
        top->setScaleX(widthScale);
        top->setPosition(centreX, middleTop - kPieceOverlap);
        addChild(top, kTagTop, kTagTop);
    }
    if (bottom) {
        bottom->setFlipY(low);
        bottom->setAnchorPoint({0.5f, 1});
        bottom->setScaleX(widthScale);
        bottom->setPosition(centreX, middleBottom + kPieceOverlap);
        addChild(bottom, kTagBottom, kTagBottom);
    }
    buildCharacter(top.get(), bottom.get(), position);
}

namespace {
// Characters, not bytes, of a line of UTF-8.
size_t characters(const std::string& line)
{
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx and is not counted,
    // so the three bytes of "な" count as one.
    return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

void AlertLayer::keepLinesOfFullWidth(Label& label, float fullWrap)
{
    // A narrowed balloon that would need more lines than at its full width grows down over the
    // screen: a slightly smaller size that keeps the full width's count is used, if there is one.
    const float wrap = label.dimensions().width;
    label.setWidth(fullWrap);
    const size_t lines = label.lines().size();
    label.setWidth(wrap);
    if (label.lines().size() <= lines) return;
    for (float size = kTextSize - kShrinkStep; size >= kTextSize * kSmallestTextShare; size -= kShrinkStep) {
        label.setFontSize(size);
        if (label.lines().size() <= lines) return;
    }
    label.setFontSize(kTextSize);
}

void AlertLayer::avoidLoneCharacter(Label& label)
{
    // A wrap that leaves one character alone on the last line reads badly ("…でな" / "な");
    // a slightly smaller size that keeps it on the line before is used instead, if there is one.
    auto lone = [&label] { return label.lines().size() > 1 && characters(label.lines().back()) <= 1; };
    if (!lone()) return;
    const float start = label.fontSize();
    for (float size = start - kShrinkStep; size >= kTextSize * kSmallestTextShare; size -= kShrinkStep) {
        label.setFontSize(size);
        if (!lone()) return;
    }
    label.setFontSize(start);
}

void AlertLayer::buildCharacter(Sprite* top, Sprite* bottom, int position)
{
    bool low = position == kPositionLow || position == kPositionAboveTabBar;
    // The character goes with the tail piece, which is on top for the low places and at the bottom
    // for the others. That piece must already be in position, since its box is read here.
    Sprite* piece = low ? top : bottom;
    if (!piece) return;
    Ptr<Sprite> character = Sprite::createWithFrameName(CommonFunction::frameNames(kCharacterFormat, 1, 1).front());
    if (!character) return;
    character->setAnchorPoint({0.5f, kCharacterFeet});
    Rect box = piece->boundingBox();
    if (low)
        character->setPosition(box.maxX(), box.maxY());  // standing on the top piece
    else
        character->setPosition(box.maxX(), box.minY() - character->contentSize().height / 2);

    // Looks about, blinks, turns round and back.
    auto hold = [](float seconds) { return CommonFunction::createFrameAnimate(kCharacterFormat, 1, 1, seconds); };
    auto blink = [](float seconds) { return CommonFunction::createFrameAnimate(kCharacterFormat, 1, 2, seconds); };
    // The sequence sets the character's flip itself on every round, so a flip given to it from
    // elsewhere would last only until the next FlipX step.
    character->runAction(RepeatForever::create(Sequence::create(std::vector<Ptr<FiniteTimeAction>>{
        DelayTime::create(1.0f), blink(0.25f), hold(1.25f), blink(0.25f), hold(1.25f), FlipX::create(true), hold(1.25f),
        Repeat::create(blink(0.125f), 2), hold(2.5f), FlipX::create(false), hold(2.5f)})));
    addChild(character, kTagCharacter, kTagCharacter);
}

void AlertLayer::buildButtons(Sprite* middle, bool pointerBelow, bool outlineOnly, const std::string& okPicture,
                              Point okPosition, float okScale, const std::string& cancelPicture)
{
    Size win = Director::instance().visibleSize();
    Ptr<AlertLayer> self(this);
    // The buttons keep their own pictures while pressed.
    Ptr<MenuItemImage> ok = MenuItemImage::create(okPicture, okPicture, [this](Node* sender) { menuAlertOK(sender); });
    if (!ok) {
        logLine("kit", "the balloon's OK button has no picture: " + okPicture);
        return;
    }
    ok->setTag(kTagOk);
    // The copy is drawn at the size of the control it stands over.
    if (okScale > 0) ok->setScale(okScale);
    if (outlineOnly) {
        for (Node* image : {ok->normalImage(), ok->selectedImage(), ok->disabledImage()})
            if (image) image->setOpacity(0);
        buildOutline(ok.get(), okPosition);
    }
    const bool pointsAtScreen = !cancelHandler_ && (okPosition.x != 0 || okPosition.y != 0);
    if (!pointsAtScreen) buildPointer(ok.get(), pointerBelow);

    float middleHeight = middle->contentSize().height * middle->scaleY();
    Ptr<Menu> menu;
    if (cancelHandler_) {
        Ptr<MenuItemImage> cancel =
            MenuItemImage::create(cancelPicture, cancelPicture, [this](Node* sender) { menuAlertClose(sender); });
        std::vector<Ptr<MenuItem>> items{ok};
        if (cancel) {
            cancel->setTag(kTagCancel);
            items.push_back(cancel);
        }
        menu = Menu::create(items);
        float cancelWidth = cancel ? cancel->contentSize().width : 0;
        menu->alignItemsHorizontallyWithPadding((middle->contentSize().width - 2 * cancelWidth) / 3);
        menu->setPosition(middle->position().x, middle->position().y - middleHeight / 4);
    } else {
        menu = Menu::create({Ptr<MenuItem>(ok)});
        ok->setPosition(0, 0);
        if (okPosition.x == 0 && okPosition.y == 0)
            menu->setPosition(win.width / 2, win.height / 2 - middleHeight / 4);
        else
            menu->setPosition(okPosition);
    }
    menu->setTouchPriority(KitConstants::kPriorityOverlayButtons);
    addChild(menu, kTagMenu, kTagMenu);
    if (pointsAtScreen) placePointer(ok.get(), pointerBelow, okPosition);
}

void AlertLayer::placePointer(Node* button, bool pointerBelow, Point at)
{
    Ptr<Sprite> pointer = Sprite::createWithFrameName(kPointerFrames[0]);
    if (!pointer) return;
    const Size win = Director::instance().visibleSize();
    const float scale = button->scaleX() > 0 ? button->scaleX() : 1;
    const Size b = button->contentSize(), p = pointer->contentSize();
    const Rect control{at.x - b.width * scale / 2, at.y - b.height * scale / 2, b.width * scale, b.height * scale};
    // The other controls on top, the one pointed at (and what holds it, a list's row) left out.
    std::vector<Rect> others;
    if (Node* host = mainGameSceneNode())
        for (const Rect& box : GuideControls::onTop(*host, target_.get()))
            if (!box.contains(at)) others.push_back(box);
    // Under a phone's banner the band at the bottom is not the game's to draw on.
    const float floor = NativeInterface::showsBanner() ? CommonFunction::getAdHeight() : 0;
    pointerPlaces_ = PointerPlacement::candidates(control, {p.width * scale, p.height * scale}, pointerBelow, others,
                                                  Rect{0, floor, win.width, win.height - floor});
    pointerScale_ = scale;
    pointerControl_ = control;
    const PointerPlacement::Place& place = pointerPlaces_.front();
    // In the button's own space, which the button's scale scales.
    pointer->setPosition((place.centre.x - control.minX()) / scale, (place.centre.y - control.minY()) / scale);
    pointer->setRotation(place.rotation);
    runPointerActions(pointer.get(), kPointerFrames);
    button->addChild(pointer, 1);
    pointer_ = pointer.get();
}

void AlertLayer::buildOutline(Node* button, Point okPosition)
{
    float width = Director::instance().visibleSize().width;
    Size s = button->contentSize();
    // The margin above and below is already part of halfH, while the sides get theirs later
    // because each may differ. With a screen 320 wide and a button 60 wide at x = 30, the left
    // test gives 30 - 33 = -3, so the outline runs from 1.5 to 63.
    float halfW = s.width * button->scaleX() / 2, halfH = s.height * button->scaleY() / 2 + kOutlineMargin;
    // Where a full margin would cross the screen's edge the outline pulls in on that side.
    float left = okPosition.x - (halfW + kOutlineMargin) < 0 ? kOutlineMarginAtEdge : kOutlineMargin;
    float right = okPosition.x + (halfW + kOutlineMargin) > width ? kOutlineMarginAtEdge : kOutlineMargin;
    float x0 = okPosition.x - halfW - left, x1 = okPosition.x + halfW + right;
    float y0 = okPosition.y - halfH, y1 = okPosition.y + halfH;
    Ptr<DrawNode> outline = DrawNode::create();
    outline->drawPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, kClear, kOutlineWidth, kOutlineRed);
    // The outline belongs to the layer and not to the button, so its corners are worked out from
    // okPosition and it does not follow the button if that is moved later.
    addChild(outline, kTagOutline, kTagOutline);
}

void AlertLayer::buildPointer(Node* button, bool pointerBelow)
{
    Ptr<Sprite> pointer = Sprite::createWithFrameName(kPointerFrames[0]);
    if (!pointer) return;
    // The pointer is a child of the button, so its position is in the button's own unscaled space
    // and it moves and scales with the button.
    Size b = button->contentSize();
    if (pointerBelow) {
        pointer->setPosition(b.width / 2, -pointer->contentSize().height / 2);
    } else {
        pointer->setPosition(b.width / 2, b.height);
        pointer->setRotation(180);
    }
    runPointerActions(pointer.get(), kPointerFrames);
    button->addChild(pointer, 1);
}

Sprite* AlertLayer::createBlueArrow(Point point, Size size, bool upwards)
{
    Ptr<Sprite> arrow = Sprite::createWithFrameName(kArrowFrames[0]);
    if (!arrow) return nullptr;
    Size win = Director::instance().visibleSize();
    Size a = arrow->contentSize();
    // Hung from `point`, or standing on it when it points up.
    const float side = upwards ? 1.0f : -1.0f;
    Point centre{point.x, point.y + side * a.height / 2};
    // The arrow is only ever made smaller, and only when it would cross an edge; the lower edge is
    // the top of the ad strip, not 0. An arrow 40 wide centred at x = 310 on a screen 320 wide
    // reaches 330, so with a given width of 30 it is scaled to 0.75. If both directions cross, the
    // smaller scale wins.
    float scale = 1;
    if (a.width > 0 && (centre.x - a.width / 2 < 0 || centre.x + a.width / 2 > win.width))
        scale = std::min(scale, size.width / a.width);
    if (a.height > 0 &&
        (centre.y - a.height / 2 < CommonFunction::getAdHeight() || centre.y + a.height / 2 > win.height))
        scale = std::min(scale, size.height / a.height);
    arrow->setScale(scale);
    arrow->setPosition(centre);
    if (upwards) arrow->setRotation(kUpwards);
    // Started after setScale, because the pulse takes the current scale as its resting size.
    runPointerActions(arrow.get(), kArrowFrames);
    // It bobs towards what it points at and back.
    Point bob{0, side * a.height / 2};
    // The two moves cancel out, so the arrow does not drift however long it runs.
    arrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(kArrowBobSeconds, bob), MoveBy::create(kArrowBobSeconds, Point{0, -bob.y}))));
    addChild(arrow);
    // The layer's child list keeps the arrow alive once the local pointer is gone; the caller gets
    // a plain pointer that it does not own.
    return arrow.get();
}

void AlertLayer::createCongratulations()
{
    Size win = Director::instance().visibleSize();
    struct Fall {
        const char* file;
        float x;
    };
    for (Fall fall : {Fall{kConfettiLeft, kConfettiLeftX}, Fall{kConfettiRight, kConfettiRightX}}) {
        // A particle file that cannot be loaded just leaves its side out. Both emitters start
        // above the screen, at 576 on one 480 high, and share one tag, so a lookup by tag yields a
        // single one of them.
        if (Ptr<ParticleSystem> confetti = ParticleSystem::create(fall.file)) {
            confetti->setPosition(fall.x * win.width, kConfettiY * win.height);
            // Behind the balloon, so that it never hides a word as it falls.
            addChild(confetti, 0, kTagConfetti);
        }
    }
}

bool AlertLayer::onTouchBegan(const Touch&)
{
    // Touches are accepted even when a tap does not close the balloon; onTouchEnded decides
    // whether they have an effect.
    return true;
}

void AlertLayer::onTouchEnded(const Touch&)
{
    if (tapAnywhere_) menuAlertOK(this);
}

void AlertLayer::onBackKey()
{
    if (tapAnywhere_ && BackKeyPress::reachesFirst(*this)) menuAlertOK(this);
}

void AlertLayer::menuAlertOK(Node* sender)
{
    if (closed_) return;
    // The handler may take the balloon off the scene, and cleanup then clears the members. These
    // copies keep the layer, the target and the running function alive until the end; the target
    // matters because a function made by alertHandler holds only a plain pointer to it.
    Ptr<AlertLayer> self(this);
    Ptr<Node> target = target_;
    AlertHandler handler = okHandler_;
    if (handler) handler(this);
    // The OK handler has run while the balloon was still on the scene. If it closed the balloon
    // itself, closed_ makes this call return at once.
    menuAlertClose(sender);
}

void AlertLayer::menuAlertClose(Node* sender)
{
    Ptr<AlertLayer> self(this);
    Ptr<Node> target = target_;
    // Copied before detach, since cleanup empties the member; the cancel handler, unlike the OK
    // handler, is called when the balloon is already off the scene.
    AlertHandler cancel = cancelHandler_;
    bool byCancel = sender && sender->tag() == kTagCancel;
    if (closed_) return;
    if (tapAnywhere_) CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    detach();
    if (byCancel && cancel) cancel(this);
}

void AlertLayer::removeAlert()
{
    Ptr<AlertLayer> self(this);
    // Closes without a sound and without calling either handler.
    detach();
}

bool AlertLayer::detach()
{
    if (closed_) return false;
    // Set before the removal, so that a call coming back in while the layer is being taken off
    // does nothing. Callers hold a Ptr to the layer, because the parent's reference may be the
    // last one.
    closed_ = true;
    setTouchEnabled(false);
    removeFromParent();
    return true;
}

void AlertLayer::cleanup()
{
    ColorLayer::cleanup();
    // The handlers and the target are not needed once the balloon is off the scene; dropping
    // them here also breaks the loop when the target is the scene that holds the balloon.
    target_.reset();
    okHandler_ = nullptr;
    cancelHandler_ = nullptr;
}
