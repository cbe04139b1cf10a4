#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/HeadlessDriver.h"

class GameLayer;

// The real game booted headless on a fresh save in a temporary folder and played past the
// title and the loading to its shell, with an offscreen renderer at 640 x 960 pixels: what
// the frame benchmarks start from. The folder goes with it.
struct BootedShell {
    // `name` tells the temporary folder apart (yugemi-bench-NAME-…). `atTitle` stays on the
    // title screen instead of playing on to the shell.
    explicit BootedShell(const std::string& name, bool atTitle = false);
    ~BootedShell();
    BootedShell(const BootedShell&) = delete;
    BootedShell& operator=(const BootedShell&) = delete;

    GameLayer* shell() const;
    // One frame: the per-frame step and a render, kept from being optimised away.
    void step();

    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Ptr<engine::OffscreenRenderer> frame;
};
