#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TapTracker.h"

namespace engine {

class ScrollView;

// Told whenever the content offset changes (dragging, animation or a call).
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

// A window of viewSize() onto a larger container node. The scroll view's lower-left corner sits
// at its position; the content offset is the container's position inside the view, so offset
// (0, viewHeight - contentHeight) shows the content's top. Dragging inside the view moves the
// content with the finger in the scrolling direction and never past its ends; content smaller
// than the view stays at the view's top-left. Children of the container are drawn clipped to
// the view. Touches outside the view are not claimed; by default (priority 0) the view does not
// swallow touches, so the layer it sits on sees them too and can decide taps itself.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kAnimationSeconds = 0.15f;
    // How far one notch of the mouse wheel moves the content, in points.
    static constexpr float kWheelStep = 40;

    static Ptr<ScrollView> create(Size viewSize, const Ptr<Node>& container = nullptr);
    bool init(Size viewSize, const Ptr<Node>& container);
    std::string kind() const override { return "ScrollView"; }

    // --- geometry --------------------------------------------------------------------------
    // The window's size. The node's own contentSize() is the window's too, so that its box (and
    // a tap on its centre) is what shows on screen.
    void setViewSize(Size s);
    Size viewSize() const { return viewSize_; }
    // Sets the size of the scrolled content, that is of the container (not the window).
    void setContentSize(Size s) override;
    Size scrollContentSize() const;
    Node* container() const { return container_.get(); }
    // Puts `container` in place of the current one (which is removed); its size becomes the content size.
    void setContainer(const Ptr<Node>& container);
    void setDirection(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }

    // --- offset ----------------------------------------------------------------------------
    Point contentOffset() const;
    // Clamped to the limits; animated over kAnimationSeconds when asked.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    bool isAnimating() const { return animating_; }
    // The allowed range of the offset in each direction.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }  // not owned
    ScrollViewDelegate* delegate() const { return delegate_; }

    // --- touches ---------------------------------------------------------------------------
    void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows);
    // Whether a world point lies inside the view's window.
    bool isWorldPointInView(Point world) const;
    bool isDragging() const { return dragging_; }
    // True while the current touch can still count as a tap.
    bool isTouchStillTap() const { return tracking_ && !taps_.hasMovedTooFar(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool wouldClaimTouch(Point p) const override;
    // Over the view the wheel moves the content as a finger drawn kWheelStep points a notch
    // would: turned away from the player it shows what lies above (or, in a view that only
    // scrolls sideways, to the left), never past the ends. Scrolled even at an end, so the
    // turn moves nothing under the view.
    WheelAnswer onWheel(Point p, Point notches) override;

    void update(float dt) override;
    void onEnter() override;
    void visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state) override;

protected:
    // Called after every change of the offset, before the delegate is told.
    virtual void didScroll() {}
    // Ends of a touch that the view had claimed; `tap` when it was a tap by the 10-point rule.
    virtual void touchFinished(const Touch& touch, bool tap) {}
    Point clampOffset(Point offset) const;
    void applyOffset(Point offset);

private:
    // Moves the content `delta` points (in the view's space) along its scrolling direction, as
    // a finger or the wheel does.
    void moveContentBy(Point delta);

    Ptr<Node> container_;
    Size viewSize_;
    Direction direction_ = Direction::Vertical;
    ScrollViewDelegate* delegate_ = nullptr;
    TapTracker taps_;
    int priority_ = 0;
    bool swallows_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    // Animated offset change.
    bool animating_ = false;
    Point animFrom_, animTo_;
    float animElapsed_ = 0, animDuration_ = 0;
};

}  // namespace engine
