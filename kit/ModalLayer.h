#pragma once

#include "engine/scene/Layer.h"

// A full-screen layer that, once it claims touches, takes and swallows every touch it is
// offered at its priority, so nothing under it reacts; its own menus register after it and so
// come first. A touch that ends on it, off its menus, calls touchedOff(): the item card and the
// recipe present, which derive from it over their veils, close there. Bare, it only blocks.
class ModalLayer : public engine::ColorLayer {
public:
    // A bare one: no veil, claiming touches at once at the blocker's priority.
    static engine::Ptr<ModalLayer> create();
    bool init();
    std::string kind() const override { return "ModalLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The back key does what a touch off the menus does, when such a touch would reach the layer.
    void onBackKey() override;
    // Takes the layer off its parent.
    void menuCloseCallBack(engine::Node* sender);

protected:
    // The whole visible screen under `veil`; touches are not claimed yet.
    bool initVeil(engine::Color4 veil);
    // From now on every touch offered at `priority` is this layer's, and the back key too.
    void claimTouches(int priority);
    // A touch ended on the layer, off its menus.
    virtual void touchedOff() {}
};
