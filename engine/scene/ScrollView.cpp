/*
 * Scrolls a container node inside a fixed window and clips its drawing to that window. The offset
 * has no field of its own: it is the container's position. Drags, wheel turns, direct calls and
 * the animation stepped by update() are limited by clampOffset() and then go through
 * applyOffset(), which moves the container and tells didScroll() and then the delegate. A touch
 * has to be claimed in onTouchBegan(), which sets tracking_; the later touch handlers do nothing
 * without it.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>

#include "engine/scene/Canvas.h"

namespace engine {

Ptr<ScrollView> ScrollView::create(Size viewSize, const Ptr<Node>& container)
{
    return makeObject<ScrollView>(viewSize, container);
}

bool ScrollView::init(Size viewSize, const Ptr<Node>& container)
{
    if (!Layer::init()) return false;
    setAnchorPoint({0, 0});
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchMode(priority_, swallows_);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size s)
{
    changeTo(viewSize_, s);
    // Qualified on purpose: this class's own setContentSize() resizes the container, not the
    // window.
    Node::setContentSize(s);
}

void ScrollView::setContentSize(Size s)
{
    if (container_) container_->setContentSize(s);
}

Size ScrollView::scrollContentSize() const
{
    return container_ ? container_->contentSize() : Size{};
}

void ScrollView::setContainer(const Ptr<Node>& container)
{
    if (!container || container == container_) return;
    if (container_) removeChild(container_.get());
    container_ = container;
    container_->setIgnoreAnchorForPosition(false);
    container_->setAnchorPoint({0, 0});
    // Set directly rather than through applyOffset(), so neither didScroll() nor the delegate
    // hears of this reset.
    container_->setPosition(0, 0);
    if (container_->parent()) container_->removeFromParent(false);
    addChild(container_);
}

Point ScrollView::contentOffset() const
{
    return container_ ? container_->position() : Point{};
}

// With a 200-high view and 500-high content at scale 1, y runs from -300 (top shown) to 0 (bottom
// shown). With 150-high content both limits are 50, which pins it to the top.
Point ScrollView::minContainerOffset() const
{
    Size c = scrollContentSize();
    float sx = container_ ? container_->scaleX() : 1, sy = container_ ? container_->scaleY() : 1;
    // Narrow content stays at the left; short content stays at the top.
    return {std::min(0.0f, viewSize_.width - c.width * sx), viewSize_.height - c.height * sy};
}

Point ScrollView::maxContainerOffset() const
{
    Point mn = minContainerOffset();
    // Taking the larger of 0 and the minimum keeps min <= max, which std::clamp in clampOffset()
    // requires.
    return {0, std::max(0.0f, mn.y)};
}

Point ScrollView::clampOffset(Point offset) const
{
    Point mn = minContainerOffset(), mx = maxContainerOffset();
    return {std::clamp(offset.x, mn.x, mx.x), std::clamp(offset.y, mn.y, mx.y)};
}

void ScrollView::applyOffset(Point offset)
{
    // An unchanged offset is not reported, so a delegate that sets the same offset again from its
    // callback does not recurse.
    if (!container_ || container_->position() == offset) return;
    container_->setPosition(offset);
    // Keep this view alive while the delegate reacts (it may remove the view).
    Ptr<ScrollView> keep(this);
    didScroll();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    // Otherwise the next update() would overwrite this offset with the animation's own.
    animating_ = false;
    applyOffset(clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds)
{
    // A zero duration would also make update() divide by zero.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animFrom_ = contentOffset();
    animTo_ = clampOffset(offset);
    animElapsed_ = 0;
    animDuration_ = seconds;
    animating_ = true;
}

void ScrollView::update(float dt)
{
    if (!animating_) return;
    animElapsed_ += dt;
    float t = std::min(1.0f, animElapsed_ / animDuration_);
    Point p = animFrom_ + (animTo_ - animFrom_) * t;
    // The last step lands exactly on the target. The flag is cleared before applyOffset(), so an
    // animation started from a scroll callback is not cancelled here. Going from -300 to 0 in 0.15
    // s, a first step of 0.05 s gives t = 1/3 and offset -200.
    if (t >= 1) {
        animating_ = false;
        p = animTo_;
    }
    // Clamped again because the content or view size may have changed since the animation began.
    applyOffset(clampOffset(p));
}

void ScrollView::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::setTouchPriority(int priority)
{
    priority_ = priority;
    setTouchMode(priority_, swallows_);
}

void ScrollView::setSwallowsTouches(bool swallows)
{
    swallows_ = swallows;
    setTouchMode(priority_, swallows_);
}

bool ScrollView::isWorldPointInView(Point world) const
{
    return Rect(0, 0, viewSize_.width, viewSize_.height).contains(convertToNodeSpace(world));
}

bool ScrollView::wouldClaimTouch(Point p) const
{
    // One touch at a time: while one is tracked, a second touch and the wheel are both turned
    // down.
    if (!isRunning() || tracking_) return false;
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return isWorldPointInView(p);
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!wouldClaimTouch(touch.location)) return false;
    animating_ = false;
    tracking_ = true;
    dragging_ = false;
    taps_.began(touch.location);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!tracking_) return;
    taps_.moved(touch.location);
    // Both points are converted first, so the movement is measured in the view's own units even
    // when the view is scaled or rotated.
    Point delta = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previous);
    if (delta.x == 0 && delta.y == 0) return;
    dragging_ = true;
    moveContentBy(delta);
}

void ScrollView::moveContentBy(Point delta)
{
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    applyOffset(clampOffset(contentOffset() + delta));
}

// In a vertical view notches.y = 1 gives a delta of -40, moving the content down. In a horizontal
// view the same turn becomes notches.x = -1 and a delta of +40, moving it right.
WheelAnswer ScrollView::onWheel(Point p, Point notches)
{
    if (!wouldClaimTouch(p)) return WheelAnswer::kPassed;
    // A view that only scrolls sideways takes the usual wheel's turn as a sideways one.
    if (direction_ == Direction::Horizontal && notches.x == 0) notches.x = -notches.y;
    animating_ = false;
    // The finger's way: turning away from the player draws the content down, as a finger would.
    Point delta{-notches.x * kWheelStep, -notches.y * kWheelStep};
    Ptr<ScrollView> keep(this);
    moveContentBy(delta);
    return WheelAnswer::kScrolled;
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    if (!tracking_) return;
    tracking_ = false;
    dragging_ = false;
    // The touch state is already cleared here, so touchFinished() sees a view that is free to
    // claim again.
    bool tap = taps_.ended(touch.location);
    touchFinished(touch, tap);
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    if (!tracking_) return;
    tracking_ = false;
    dragging_ = false;
    taps_.reset();
    touchFinished(touch, false);
}

void ScrollView::visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state)
{
    // Hidden, the node's own visit says so to a canvas that keeps what each node drew.
    if (!isVisible()) return Node::visit(canvas, parentWorld, state);
    Transform world = parentWorld * nodeToParentTransform();
    // The clip needs this node's world transform, while Node::visit() below is still given the
    // parent's.
    canvas.pushClip(world.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Node::visit(canvas, parentWorld, state);
    canvas.popClip();
}

}  // namespace engine
