#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The demo screen. Tags: 1 background, 2 greeting, 3 the menu holding the button (3/1), whose
// face carries the caption.
class DemoLayer : public engine::Layer {
public:
    static constexpr int kTagBackground = 1;
    static constexpr int kTagGreeting = 2;
    static constexpr int kTagMenu = 3;
    static constexpr int kTagButton = 1;
    static constexpr int kTagCaption = 1;
    // The store key counting the button's taps.
    static constexpr const char* kTapsKey = "Demo_Taps";

    static engine::Ptr<engine::Scene> scene();
    static engine::Ptr<DemoLayer> create();
    bool init();
    std::string kind() const override { return "DemoLayer"; }

    // The greeting after `taps` taps.
    static std::string greeting(int taps);

private:
    void buttonTouched();

    engine::Ptr<engine::Label> greeting_;
};
