/*
 * Keeps a tree of nodes, places each in its parent's space and draws it in z order. A parent holds
 * counted references to its children, while a child points back with a plain pointer that
 * insertChild and detachChild keep matched. Entering and leaving the stage pass down the tree.
 * Actions and timers sit in the Director's managers under the node: they start paused while it is
 * off the stage, onEnter resumes them, onExit pauses them and cleanup drops them. Drawing hands
 * the world transform, opacity and tint from parent to child.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/FrameDamage.h"

namespace engine {

namespace {
// Shared by all nodes and only counts up, so a larger number means placed later; it settles the
// order among siblings of equal z.
uint64_t nextArrival = 0;
// Raised when a child is attached or detached in any tree; two equal readings of treeChanges()
// mean neither happened in between.
uint64_t changes = 0;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

Node::Node() = default;

Node::~Node()
{
    // A child may outlive its parent through references held elsewhere, and its plain pointer
    // would then dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

Ptr<Node> Node::create()
{
    return makeObject<Node>();
}

void Node::setZOrder(int z)
{
    z_ = z;
    // Even an unchanged z moves the node in front of its equals: with A and B both at z 0,
    // A.setZOrder(0) draws A after B.
    orderOfArrival_ = nextArrival++;
    noteChange();
    if (parent_) parent_->childrenChanged();
}

void Node::addChild(const Ptr<Node>& child)
{
    insertChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag);
}
void Node::addChild(const Ptr<Node>& child, int z)
{
    insertChild(child, z, child ? child->tag_ : kNoTag);
}
void Node::addChild(const Ptr<Node>& child, int z, int tag)
{
    insertChild(child, z, tag);
}

void Node::insertChild(const Ptr<Node>& child, int z, int tag)
{
    // Does nothing for a null child, the node itself or a child that still has a parent; to move a
    // child, remove it from its old parent first.
    if (!child || child->parent_ || child.get() == this) return;
    child->z_ = z;
    child->tag_ = tag;
    child->orderOfArrival_ = nextArrival++;
    child->parent_ = this;
    children_.push_back(child);
    ++changes;
    child->noteChange();
    childrenChanged();
    // The child is fully linked by now, so its handlers can reach the parent. Under a parent off
    // the stage it waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup)
{
    // Keeps the child alive through its handlers and the erase, which may drop the last other
    // reference.
    Ptr<Node> child = children_[index];
    if (running_) child->onExit();
    // Without cleanup, its actions and timers stay registered and resume when the node enters a
    // stage again.
    if (cleanup) child->cleanup();
    // The child may have been moved by its own exit handlers; find it again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    ++changes;
    // What it drew is gone: a kept frame draws its place again.
    FrameDamage::vacate(*child);
    child->noteChange();
    childrenChanged();
}

void Node::collectPictures(PictureUses& into) const
{
    addPictures(into);
    // Goes into hidden children too, as visibility is not tested.
    for (const auto& child : children_) child->collectPictures(into);
}

uint64_t Node::treeChanges()
{
    return changes;
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Looks at direct children only; a node that is not among them is left alone.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    // The parent may hold the last reference, so this node may be gone when the call returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    return getChildByTag(tag, 1);
}

Node* Node::getChildByTag(int tag, int nth) const
{
    // nth counts from 1 in the order of children_, not in drawing order; 0 or less finds nothing.
    int seen = 0;
    for (auto& c : children_)
        if (c->tag_ == tag && ++seen == nth) return c.get();
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const
{
    std::vector<Node*> v;
    v.reserve(children_.size());
    for (auto& c : children_) v.push_back(c.get());
    // children_ itself keeps its order; only this list of plain pointers is sorted, from the back
    // to the front.
    std::stable_sort(v.begin(), v.end(), [](Node* a, Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    return v;
}

Transform Node::nodeToParentTransform() const
{
    // position_ is where the anchor point lands, and scale and rotation turn about it. Size 100 x
    // 50, anchor (0.5, 0.5), position (200, 100) and scale 2 without rotation give tx = 200 - 2 *
    // 50 = 100 and ty = 100 - 2 * 25 = 50.
    Point anchorPts{anchor_.x * size_.width, anchor_.y * size_.height};
    float x = position_.x, y = position_.y;
    // This cancels the anchor shift below, so an unscaled, unrotated node has its lower left
    // corner at position_; scale and rotation still work about the anchor.
    if (ignoreAnchor_) {
        x += anchorPts.x;
        y += anchorPts.y;
    }
    float rad = -rotation_ * kDegreesToRadians;
    float cs = std::cos(rad), sn = std::sin(rad);
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    t.tx = x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

Transform Node::nodeToWorldTransform() const
{
    Transform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const
{
    // Covers the node's own content size only; children that stick out are not counted.
    return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

Rect Node::worldBoundingBox() const
{
    return nodeToWorldTransform().applyToRect({0, 0, size_.width, size_.height});
}

Action* Node::runAction(const Ptr<Action>& action)
{
    if (!action) return nullptr;
    Director::instance().actionManager().addAction(action, this, !running_);
    return action.get();
}

void Node::stopAllActions()
{
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action)
{
    Director::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag)
{
    Director::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const
{
    return Director::instance().actionManager().getActionByTag(tag, const_cast<Node*>(this));
}
int Node::numberOfRunningActions() const
{
    return Director::instance().actionManager().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::scheduleUpdate()
{
    updateScheduled_ = true;
    Director::instance().scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate()
{
    updateScheduled_ = false;
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key)
{
    Director::instance().scheduler().schedule(this, key, std::move(fn), 0, 0, delay, !running_);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key)
{
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, -1, 0, !running_);
}

void Node::unschedule(const std::string& key)
{
    Director::instance().scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const
{
    return Director::instance().scheduler().isScheduled(const_cast<Node*>(this), key);
}
void Node::unscheduleAllTimers()
{
    Director::instance().scheduler().unscheduleAllTimers(this);
}

void Node::onEnter()
{
    // Set first, so a child added by a handler during entry is entered by insertChild at once; the
    // running_ test below then keeps it from entering twice.
    running_ = true;
    Director::instance().scheduler().resumeTarget(this);
    Director::instance().actionManager().resumeTarget(this);
    // Children may add or remove siblings while entering; walk a snapshot.
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExit()
{
    // Cleared first, so a child added by an exit handler is not entered under a node that is
    // leaving.
    running_ = false;
    Director::instance().scheduler().pauseTarget(this);
    Director::instance().actionManager().pauseTarget(this);
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup()
{
    // Dropping actions and timers may release the last reference to this node while it is still at
    // work.
    Ptr<Node> keep(this);
    stopAllActions();
    Director::instance().scheduler().unscheduleAll(this);
    updateScheduled_ = false;
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& c : snapshot) c->cleanup();
}

DrawState Node::ownDrawState(const DrawState& inherited) const
{
    DrawState s;
    // Opacity is a fraction that multiplies down the tree; tint stays in 0..255 per channel,
    // rounded down: 200 under 128 gives 25600 / 255 = 100.
    s.opacity = inherited.opacity * (opacity_ / 255.0f);
    s.tint = {static_cast<uint8_t>(inherited.tint.r * color_.r / 255),
              static_cast<uint8_t>(inherited.tint.g * color_.g / 255),
              static_cast<uint8_t>(inherited.tint.b * color_.b / 255)};
    return s;
}

DrawState Node::childDrawState(const DrawState& inherited) const
{
    // Without cascade the children get what this node was given, and its own colour and opacity
    // touch only its own drawing.
    return cascade_ ? ownDrawState(inherited) : inherited;
}

void Node::visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state)
{
    FrameDamage* areas = canvas.areas();
    if (!visible_) {
        // A hidden node takes its whole subtree with it; the return comes before enter(), so no
        // leave() is owed.
        if (areas) areas->hidden(*this);
        return;
    }
    if (areas) areas->enter(*this);
    Transform world = parentWorld * nodeToParentTransform();
    DrawState forChildren = childDrawState(state);
    // These are plain pointers, so no child may be destroyed while the loops below run.
    std::vector<Node*> order = sortedChildren();
    size_t i = 0;
    // Negative z lies behind the node's own drawing, zero and above in front: children at -1, 0
    // and 3 draw as -1, the node, 0, 3. Both loops share i.
    for (; i < order.size() && order[i]->z_ < 0; ++i) order[i]->visit(canvas, world, forChildren);
    if (areas) areas->drawingOwn();
    draw(canvas, world, ownDrawState(state));
    if (areas) areas->drawnOwn(*this);
    for (; i < order.size(); ++i) order[i]->visit(canvas, world, forChildren);
    if (areas) areas->leave();
}

}  // namespace engine
