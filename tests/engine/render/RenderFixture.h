#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Node.h"

// A clean director, the SDL drawing pieces started headless, a temporary resource folder for
// fixture pictures, and a small offscreen target. Missing assets fail the test.
class RenderFixture : public ::testing::Test {
public:
    // The pixel rectangle (x0, y0, x1, y1 inclusive, origin top left) of every pixel that is not
    // the background; all -1 when there is none.
    struct PixelBox {
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
        bool empty() const { return x0 < 0; }
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG of w × h pixels into the resource folder; `pixel` gives each pixel's colour.
    std::string writePicture(const std::string& name, int w, int h, std::function<engine::Color4(int, int)> pixel);
    std::string writeSolidPicture(const std::string& name, int w, int h, engine::Color4 color);

    // A target of w × h pixels showing the world from the origin at the content scale (2).
    engine::Ptr<engine::OffscreenRenderer> target(int w, int h);
    // Draws `root` on the target with a black background.
    void draw(engine::OffscreenRenderer& target, engine::Node* root);

    static PixelBox paintedBox(const engine::OffscreenRenderer& target, engine::Color4 background);

    std::filesystem::path root;
    std::vector<std::string> missing;
};

// Colour comparison that prints readably.
::testing::AssertionResult colorNear(const engine::Color4& actual, const engine::Color4& expected, int tolerance = 2);
