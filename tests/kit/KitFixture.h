#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// A running scene whose root layer stands in for the main game scene, on a fresh store and
// director, with the generated sheets loaded. A missing asset fails the test. Touches go
// through the director's dispatcher; frames are 1/24 s.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int n);
    void tap(engine::Point p);
    // Centre of a node in design space.
    static engine::Point centreOf(const engine::Node* node);
    // Taps the centre of a node.
    void tapNode(const engine::Node* node);
    std::vector<std::string> sounds();
    // A button on the root layer at an ordinary menu's priority, counting its presses: the
    // screen under the overlays.
    void addScreenButton(engine::Point at);

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Layer> root;
    std::vector<std::string> missing;
    int screenPresses = 0;
    std::filesystem::path dir;
};

// Records what a handler saw when it was called.
struct HandlerCall {
    std::string name;
    engine::Node* sender;
    bool senderAttached;  // whether the sender was still on the scene when called
};
