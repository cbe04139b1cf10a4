#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/TextLineCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Canvas.h"

namespace engine {

class FontLibrary;
class Node;

// Draws nodes through an SDL renderer (a window's or a software one on a surface). World
// design points map to pixels with the origin moved from the lower left to the top left.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);

    // How points map to the target: the world rectangle `visible` fills it at `pixelsPerPoint`.
    void setView(float pixelsPerPoint, const Rect& visible);
    float pixelsPerPoint() const { return scale_; }
    const Rect& view() const { return view_; }
    // A world point in target pixels (origin top left).
    SDL_FPoint toPixels(Point p) const { return {(p.x - view_.minX()) * scale_, (view_.maxY() - p.y) * scale_}; }

    // Clears the target and draws the tree under `root` (null draws nothing but the clear).
    // `parentWorld` is the world transform of root's parent (identity for a scene).
    void drawTree(Node* root, Color4 background, const Transform& parentWorld = Transform{});

    void drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4],
                   Color4 tint) override;
    void drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive) override;
    void drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                  Color4 color) override;
    void pushClip(const Rect& world) override;
    void popClip() override;

    TextureCache& textures() { return textures_; }
    TextLineCache& textLines() { return lines_; }

private:
    // A textured quad with pixel corners (lower-left, lower-right, upper-left, upper-right).
    void drawQuad(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_FRect& source,
                  const SDL_FPoint corners[4], Color4 tint);
    void prepare(TextureCache::Entry& entry);
    void applyClip();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    TextureCache textures_;
    TextLineCache lines_;
    float scale_ = 2;
    Rect view_{0, 0, 320, 480};
    bool sharp_ = true;  // one texture pixel to one target pixel: no filtering
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
