#pragma once

#include "engine/scene/Layer.h"

// The title's help overlay: a full-screen button over a help picture; a touch fades both out
// and the first fade to end removes the overlay.
class HelpLayer : public engine::Layer {
public:
    static engine::Ptr<HelpLayer> create();
    bool init();
    std::string kind() const override { return "HelpLayer"; }

    void closeHelp(engine::Node* sender);
    void removeHelp();

private:
    bool removed_ = false;
};
