#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessDriver.h"

class HelloWorld;
class NowLoadingLayer;

// The real game booted headless on a fresh store in a temporary folder, at the title, with a
// fixed clock and seed and the build's pictures and tables. Missing assets are collected and
// fail the test; `shot` writes real frames.
class GameSession : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1766502300;  // 2025-12-23, mid-morning in Japan
    // Frames enough for the title's fade and the fifty loading steps.
    static constexpr int kLoadingFrames = 200;

    void SetUp() override;
    void TearDown() override;
    void boot();
    void restart();
    // Taps the title and runs frames until the loading layer has finished.
    void startGame();
    // Taps the title only.
    void tapTitle();
    // Ends the opening stage of the tutorial as its last step does, for tests of a game past it.
    void skipOpening();
    // Taps the node at a script path and runs one frame; fails the test when it is not there.
    void tap(const std::string& path);
    // The node at a script path, or null.
    engine::Node* find(const std::string& path) const;
    // The first node of `kind` (its class name, as `tree` prints it) shown on the running scene,
    // depth first; null when none is (hidden ones and those under hidden parents do not count).
    engine::Node* shownKind(const std::string& kind) const;

    HelloWorld* main() const;
    NowLoadingLayer* loading() const;
    std::vector<std::string> calls();
    std::vector<std::string> sounds();
    static bool has(const std::vector<std::string>& v, const std::string& s);
    static int count(const std::vector<std::string>& v, const std::string& s);

    std::filesystem::path dir_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> missing_;
};
