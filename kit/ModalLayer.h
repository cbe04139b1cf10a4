#pragma once

#include "engine/scene/Layer.h"

// The base of full-screen menu layers (the task menu, the help and objective lists): while on
// the stage it claims and swallows every touch it is offered, at the priority of full-screen
// layers, so nothing under it reacts. Its own menus sit at a lower (earlier) priority.
class ModalLayer : public engine::Layer {
public:
    static engine::Ptr<ModalLayer> create();
    bool init();
    std::string kind() const override { return "ModalLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;
    // Takes the layer off its parent.
    void menuCloseCallBack(engine::Node* sender);
};
