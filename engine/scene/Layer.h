#pragma once

#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that can take touches and the back key. Touch handling is registered
// while the layer is on the stage.
class Layer : public Node, public TouchHandler, public BackKeyHandler {
public:
    static Ptr<Layer> create();
    bool init();
    std::string kind() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Priority and swallowing used when touches are enabled (default 0, swallowing).
    void setTouchMode(int priority, bool swallows);
    int touchPriority() const { return priority_; }
    void setBackKeyEnabled(bool enabled);
    // The screen's back or close button: the back key presses it as a tap at its centre would
    // (BackKeyPress::pressLikeATap). Turns the back key on; null turns it off.
    void setBackControl(const Ptr<Node>& control);
    Node* backControl() const { return backControl_.get(); }

    bool onTouchBegan(const Touch&) override { return false; }
    // Presses the back control, if the layer has one.
    void onBackKey() override;

    void onEnter() override;
    void onExit() override;

private:
    void registerTouches();
    void unregisterTouches();

    Ptr<Node> backControl_;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool swallows_ = true;
    int priority_ = 0;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color4 color);
    static Ptr<ColorLayer> create(Color4 color, float width, float height);
    bool init(Color4 color, float width, float height);
    std::string kind() const override { return "ColorLayer"; }
    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;
};

}  // namespace engine
