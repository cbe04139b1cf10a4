#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The demo screen. Tags: background, greeting, button (with its caption inside).
class DemoLayer : public engine::Layer {
public:
    static constexpr int kTagBackground = 1;
    static constexpr int kTagGreeting = 2;
    static constexpr int kTagButton = 3;
    static constexpr int kTagCaption = 1;
    // The store key counting the button's taps.
    static constexpr const char* kTapsKey = "Demo_Taps";

    static engine::Ptr<engine::Scene> scene();
    static engine::Ptr<DemoLayer> create();
    bool init();
    std::string kind() const override { return "DemoLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The greeting after `taps` taps.
    static std::string greeting(int taps);

private:
    void buttonTouched();

    engine::Ptr<engine::Node> button_;
    engine::Ptr<engine::Label> greeting_;
};
