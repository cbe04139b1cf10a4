#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Canvas.h"

// A temporary resource root with an "iphonehd" search path, a fresh director and frame cache,
// and a record of every missing asset reported while the test runs.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the resource root's "iphonehd" folder and returns its full path.
    std::string writeResource(const std::string& name, const std::string& contents);
    // Writes a real PNG (solid colour, RGBA) of the given pixel size.
    std::string writePng(const std::string& name, int width, int height);
    void frames(int n);

    std::filesystem::path root;
    std::vector<std::string> missing;  // "kind:name", in report order
};

// A minimal valid PNG file: RGBA, one colour, stored (uncompressed) deflate blocks.
std::string encodePng(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a);

// A canvas that records what nodes draw.
class RecordingCanvas : public engine::Canvas {
public:
    struct Image {
        std::string texture;
        engine::Rect source;
        engine::Point corners[4];
        engine::Color4 tint;
    };
    struct Text {
        std::string font;
        float size;
        std::string text;
        engine::Transform world;
        engine::Color4 color;
    };
    struct Triangles {
        std::vector<engine::Vertex> vertices;
        std::string texture;
        bool additive;
    };

    void drawImage(const std::string& texture, const engine::Rect& sourcePixels, const engine::Point corners[4],
                   engine::Color4 tint) override;
    void drawTriangles(const std::vector<engine::Vertex>& vertices, const std::string& texture, bool additive) override;
    void drawText(const std::string& font, float pointSize, const std::string& text, const engine::Transform& world,
                  engine::Color4 color) override;
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}

    std::vector<Image> images;
    std::vector<Text> texts;
    std::vector<Triangles> triangles;
};
