#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/scene/PictureUses.h"

namespace engine {

class Action;
class Canvas;
class FrameDamage;

// Opacity and tint handed down while drawing.
struct DrawState {
    float opacity = 1.0f;  // 0..1, product of the cascading ancestors' opacities
    Color3 tint = kWhite;  // product of the cascading ancestors' colours
};

// The base of everything in the scene graph. Positions are in design points with the
// origin at the lower left of the parent; rotation is in degrees, clockwise.
class Node : public RefCounted {
public:
    Node();
    static Ptr<Node> create();
    bool init() { return true; }
    ~Node() override;

    // --- identity -------------------------------------------------------------------------
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return z_; }
    void setZOrder(int z);
    // The name printed by the `tree` command: the game's class name, or the engine's kind.
    virtual std::string kind() const { return "Node"; }
    // The picture or text the node shows (empty when none); used by `tree` and by paths.
    virtual std::string describe() const { return ""; }

    // --- tree -----------------------------------------------------------------------------
    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int z);
    void addChild(const Ptr<Node>& child, int z, int tag);
    // Removing stops the child's actions and timers (cleanup) unless told otherwise.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // The k-th child (from 1) that carries the tag.
    Node* getChildByTag(int tag, int nth) const;
    const std::vector<Ptr<Node>>& children() const { return children_; }
    // Children in drawing order: z, then insertion.
    std::vector<Node*> sortedChildren() const;
    Node* parent() const { return parent_; }
    bool isRunning() const { return running_; }

    // --- transform ------------------------------------------------------------------------
    Point position() const { return position_; }
    void setPosition(Point p) { changeTo(position_, p); }
    void setPosition(float x, float y) { changeTo(position_, Point{x, y}); }
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point a) { changeTo(anchor_, a); }
    // Layers and scenes place their lower-left corner at the position; the anchor stays the pivot.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { changeTo(ignoreAnchor_, v); }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { changeTo(size_, s); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s)
    {
        changeTo(scaleX_, s);
        changeTo(scaleY_, s);
    }
    void setScaleX(float s) { changeTo(scaleX_, s); }
    void setScaleY(float s) { changeTo(scaleY_, s); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { changeTo(rotation_, degrees); }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { changeTo(visible_, v); }

    // --- colour ---------------------------------------------------------------------------
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { changeTo(opacity_, o); }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { changeTo(color_, c); }
    // Whether this node's opacity and colour also apply to its children.
    bool cascadesColor() const { return cascade_; }
    void setCascadesColor(bool v) { changeTo(cascade_, v); }

    // Parent-space transform of this node (position, rotation, scale about the anchor).
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(Point world) const { return worldToNodeTransform().apply(world); }
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    // Bounding box of the content in the parent's space.
    Rect boundingBox() const;
    // Bounding box of the content in world (design) space.
    Rect worldBoundingBox() const;

    // --- actions and timers ---------------------------------------------------------------
    Action* runAction(const Ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A timer that calls fn once after `delay` seconds; a timer under the same key replaces it.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    // A timer that calls fn every `interval` seconds (0: every frame).
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllTimers();

    // --- lifecycle ------------------------------------------------------------------------
    // Called when the node joins the running scene (and for each child then attached).
    virtual void onEnter();
    virtual void onExit();
    // Called when a transition into this node's scene has finished.
    virtual void onEnterTransitionDidFinish();
    // Stops every action and timer of this node and its descendants.
    virtual void cleanup();

    // --- drawing --------------------------------------------------------------------------
    // Draws this node and its children (z < 0 children first), skipping invisible subtrees.
    virtual void visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state);
    // Draws this node's own content with its world transform.
    virtual void draw(Canvas& canvas, const Transform& world, const DrawState& state) {}
    // Adds every picture file (and frame of it) this node and its descendants draw from,
    // hidden ones included, so that a renderer can let go of the pictures no node needs.
    void collectPictures(PictureUses& into) const;
    // Counts every child added or removed anywhere: a renderer looks at the pictures in use
    // again only when the tree has changed.
    static uint64_t treeChanges();
    // Counts every change anywhere that can alter a drawn picture: a node added, removed,
    // moved, shown, hidden, retinted or re-textured, a text, a running particle system or
    // transition. A window draws a frame only when it has moved since the frame it drew last.
    static uint64_t pictureChanges() { return pictureChanges_; }
    // Notes a change of this node's picture (what it or its descendants draw); every setter
    // that alters what a node draws calls it. A frame kept between draws redraws the node's
    // area, and its descendants', where it was and where it is now.
    void noteChange() { changedAt_ = ++pictureChanges_; }
    // Notes a change that belongs to no node (a scene run or replaced, a fade, the frame's
    // size, the focus ring): a kept frame is drawn again whole.
    static void notePictureChange() { wholePictureChangedAt_ = ++pictureChanges_; }
    // pictureChanges() when this node last noted a change, and when a change of no node did.
    uint64_t changedAt() const { return changedAt_; }
    static uint64_t wholePictureChangedAt() { return wholePictureChangedAt_; }
    // The frame pixels (origin top left) this node's own drawing covered when the frame that
    // keeps its picture between draws last looked; empty when it drew nothing there.
    const Rect& drawnArea() const { return drawnArea_; }

    // Effective state for this node's own drawing given the inherited state.
    DrawState ownDrawState(const DrawState& inherited) const;
    DrawState childDrawState(const DrawState& inherited) const;

protected:
    virtual void childrenChanged() {}
    // Sets `field` to `value`, noting a change of the picture when it differs.
    template <typename T>
    void changeTo(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        noteChange();
    }
    // The picture files this node itself draws from.
    virtual void addPictures(PictureUses& into) const {}

private:
    friend class FrameDamage;

    void insertChild(const Ptr<Node>& child, int z, int tag);
    void detachChild(size_t index, bool cleanup);

    int tag_ = -1;
    int z_ = 0;
    uint64_t orderOfArrival_ = 0;
    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool cascade_ = false;
    bool updateScheduled_ = false;
    uint8_t opacity_ = 255;
    Color3 color_ = kWhite;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    uint64_t changedAt_ = 0;
    Rect drawnArea_;
    static inline uint64_t pictureChanges_ = 0;
    static inline uint64_t wholePictureChangedAt_ = 0;
};

// The untagged value.
inline constexpr int kNoTag = -1;

}  // namespace engine
