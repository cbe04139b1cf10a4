#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

// A running scene on a fresh director, a temporary resource root ("iphonehd" and "particle"
// search paths) and a record of missing assets. Touches go through the director's dispatcher.
class ControlsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string writeResource(const std::string& relativePath, const std::string& contents);
    // A file that passes as a PNG of the given pixel size (header only: nothing decodes it here).
    void writePngHeader(const std::string& relativePath, int width, int height);
    // A sprite of a made-up frame: `w` × `h` points at content scale 2, from (x, y) pixels of "sheet.png".
    static engine::Ptr<engine::Sprite> frameSprite(const std::string& name, float w, float h, float x = 0, float y = 0);
    void frames(int n, float dt = 1.0f / 24);

    void down(float x, float y) { engine::Director::instance().touchDispatcher().touchDown({x, y}); }
    void move(float x, float y) { engine::Director::instance().touchDispatcher().touchMove({x, y}); }
    void up(float x, float y) { engine::Director::instance().touchDispatcher().touchUp({x, y}); }
    void tap(float x, float y)
    {
        down(x, y);
        up(x, y);
    }

    engine::Ptr<engine::Scene> scene;
    std::filesystem::path root;
    std::vector<std::string> missing;
};

// Records what nodes draw.
class RecordingCanvas : public engine::Canvas {
public:
    struct Image {
        std::string texture;
        engine::Rect source;
        engine::Point corners[4];
        engine::Color4 tint;
    };
    struct Triangles {
        std::vector<engine::Vertex> vertices;
        std::string texture;
        bool additive;
    };
    void drawImage(const std::string& texture, const engine::Rect& source, const engine::Point corners[4],
                   engine::Color4 tint) override
    {
        images.push_back({texture, source, {corners[0], corners[1], corners[2], corners[3]}, tint});
    }
    void drawTriangles(const std::vector<engine::Vertex>& v, const std::string& texture, bool additive) override
    {
        triangles.push_back({v, texture, additive});
    }
    void drawText(const std::string&, float, const std::string&, const engine::Transform&, engine::Color4) override {}
    void pushClip(const engine::Rect& r) override
    {
        clips.push_back(r);
        ++depth;
    }
    void popClip() override { --depth; }
    size_t triangleCount() const
    {
        size_t n = 0;
        for (auto& t : triangles) n += t.vertices.size() / 3;
        return n;
    }
    void drawTree(engine::Node& node) { node.visit(*this, engine::Transform{}, engine::DrawState{}); }

    std::vector<Image> images;
    std::vector<Triangles> triangles;
    std::vector<engine::Rect> clips;
    int depth = 0;
};
