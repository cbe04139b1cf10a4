#pragma once

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"

// A running scene on a fresh director; time moves only through drawFrame, as in the game.
class ActionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 24;

    void SetUp() override
    {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override
    {
        scene.reset();
        engine::Director::reset();
    }
    // n frames of dt seconds each.
    void frames(int n, float dt = kFrame)
    {
        for (int i = 0; i < n; ++i) engine::Director::instance().drawFrame(dt);
    }
    // A plain node on the stage at (10, 20).
    engine::Ptr<engine::Node> addNode()
    {
        auto n = engine::Node::create();
        n->setPosition(10, 20);
        scene->addChild(n);
        return n;
    }

    engine::Ptr<engine::Scene> scene;
};
