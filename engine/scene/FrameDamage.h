#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// What must be drawn again of a frame kept between draws. The canvas walks the tree with it
// before drawing (Node::visit reports every node): it learns the pixels each node's own drawing
// covers now and keeps them on the node. Where a node noted a change since the kept frame was
// drawn, or sits under one that did, or covers other pixels than it did then, both its old and
// its new area are to be drawn again; so are the areas of nodes removed or hidden since.
// Areas are frame pixels with the origin at the top left.
//
// One frame at a time keeps its picture this way (the window's): the areas kept on the nodes
// are that frame's. Another frame that starts walking takes them over and must draw whole once.
class FrameDamage {
public:
    FrameDamage() = default;
    FrameDamage(const FrameDamage&) = delete;
    FrameDamage& operator=(const FrameDamage&) = delete;
    ~FrameDamage();

    // Starts a walk for a frame last drawn when Node::pictureChanges() was `drawnAt`. False
    // when the areas on the nodes are not this frame's (another frame walked last, or none
    // did): the walk then only learns them, and the frame must be drawn whole.
    bool begin(uint64_t drawnAt);
    // Around each visible node, in the order of Node::visit.
    void enter(const Node& node);
    void drawingOwn();
    // From the canvas, for each drawing call of the node's own drawing: every pixel it may touch.
    void drew(const Rect& pixels);
    void drawnOwn(Node& node);
    void leave();
    // A node not drawn because it is hidden.
    void hidden(Node& node);

    // The areas to draw again that the walk found, with those vacated since the last walk.
    const std::vector<Rect>& areas() const { return areas_; }

    // Keeps what `removed` and its descendants covered, for the kept frame to draw again.
    static void vacate(Node& removed);

private:
    void add(const Rect& pixels);
    // Adds the areas of `node` and its descendants and forgets them.
    void forget(Node& node);
    bool dirtyHere() const { return !dirty_.empty() && dirty_.back(); }

    uint64_t drawnAt_ = 0;
    std::vector<bool> dirty_;  // per node being walked: it or an ancestor changed
    Rect own_;
    bool hasOwn_ = false;
    std::vector<Rect> areas_;

    static inline const FrameDamage* keeper_ = nullptr;
    static inline std::vector<Rect> vacated_;
};

}  // namespace engine
