#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SurfaceBlitter.h"
#include "engine/render/TextLineCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Canvas.h"

namespace engine {

class FontLibrary;
class FrameDamage;
class Node;

// Draws nodes through an SDL renderer (a window's or a software one on a surface). World
// design points map to pixels with the origin moved from the lower left to the top left.
// Given the software renderer's target surface, upright pictures and text are blended straight
// into it, and only what is turned goes through the renderer.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* directTarget = nullptr);

    // How points map to the target: the world rectangle `visible` fills it at `pixelsPerPoint`.
    void setView(float pixelsPerPoint, const Rect& visible);
    float pixelsPerPoint() const { return scale_; }
    const Rect& view() const { return view_; }
    // A world point in target pixels (origin top left).
    SDL_FPoint toPixels(Point p) const { return {(p.x - view_.minX()) * scale_, (view_.maxY() - p.y) * scale_}; }

    // Clears the target and draws the tree under `root` (null draws nothing but the clear).
    // `parentWorld` is the world transform of root's parent (identity for a scene).
    void drawTree(Node* root, Color4 background, const Transform& parentWorld = Transform{});

    // A frame drawn again only in part, on a canvas that draws straight into its target: first
    // probeTree, then drawTreeIn for each area to draw again.
    // Walks the tree without drawing: finds the last picture that covers the whole target (what
    // lies beneath it is not drawn) and tells `areas` (when given) which pixels each node covers.
    void probeTree(Node* root, const Transform& parentWorld, FrameDamage* areas);
    // Clears `area` (target pixels; all of the target when null) to `background` and draws the
    // tree inside it. Drawing stays within `area` until the next drawTreeIn or drawTree, so what
    // is drawn on top of the tree (the focus ring) is kept inside too.
    void drawTreeIn(Node* root, Color4 background, const Transform& parentWorld, const SDL_Rect* area);

    void drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4], Color4 tint) override;
    void drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive) override;
    void drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                  Color4 color) override;
    void pushClip(const Rect& world) override;
    void popClip() override;

    // Lets go of every picture no node under `root` draws from, here and in the shared cache,
    // once the tree has changed since the last look (a screen closed, another opened). Call it
    // with the whole tree of the frame, before drawing it.
    void releaseUnusedPictures(Node* root);

    TextureCache& textures() { return textures_; }
    TextLineCache& textLines() { return lines_; }

private:
    // What a quad is drawn from: the pixels (ARGB8888; may be null) for drawing straight into
    // the target, and the renderer's texture of them, made only when a drawing call needs it.
    struct QuadSource {
        SDL_Surface* pixels;
        int width, height;
        std::function<SDL_Texture*()> texture;
    };
    // A textured quad with pixel corners (lower-left, lower-right, upper-left, upper-right).
    void drawQuad(const QuadSource& from, const SDL_FRect& source, const SDL_FPoint corners[4], Color4 tint,
                  bool additive);
    // Six vertices (two triangles) of one colour covering an upright rectangle with an upright
    // mapping of the texture: fills `job` for the blitter. False when they are anything else.
    bool planRectangleBlit(const SDL_Vertex* v, SDL_Surface* pixels, bool additive, SurfaceBlitter::Job& job);
    // Triangles scratch_[from, to) through the renderer.
    void renderGeometry(TextureCache::Entry* picture, size_t from, size_t to, bool additive);
    // Runs the renderer's queued drawing before writing into the target directly.
    void flushRenderer();
    // Marks that the renderer has queued drawing.
    void queued() { rendererPending_ = true; }
    // The picture's texture, in the scale mode of the current view.
    SDL_Texture* textureOf(TextureCache::Entry& entry);
    // Fills an untextured quad given as two triangles when it is an upright rectangle of one
    // colour; false (nothing drawn) otherwise.
    bool fillUprightRectangle(const std::vector<Vertex>& vertices, bool additive);
    void applyClip();
    // The pixels drawing may touch now: the innermost clip, or the area being drawn again.
    const SDL_Rect* clip() const { return !clips_.empty() ? &clips_.back() : hasArea_ ? &area_ : nullptr; }
    bool clipIsEmpty() const
    {
        const SDL_Rect* c = clip();
        return c && isEmptyRect(*c);
    }
    static bool isEmptyRect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
    // While probing for drawn areas: tells them the pixels a call with these corners may touch.
    void noteArea(const SDL_FPoint* corners, size_t count);

    SDL_Renderer* renderer_;
    SDL_Surface* direct_;
    std::shared_ptr<FontLibrary> fonts_;
    TextureCache textures_;
    TextLineCache lines_;
    float scale_ = 2;
    Rect view_{0, 0, 320, 480};
    bool sharp_ = true;  // one texture pixel to one target pixel: no filtering
    std::vector<SDL_Rect> clips_;
    SDL_Rect area_{};  // what drawTreeIn draws again, when hasArea_
    bool hasArea_ = false;
    std::vector<SDL_Vertex> scratch_;
    SurfaceBlitter blitter_;
    bool rendererPending_ = false;
    // The opaque runs of the picture rectangle being drawn (null when unknown).
    const Picture::Bounds* opaqueRuns_ = nullptr;
    // Counts the drawing calls of a frame; true when this one is not to be drawn (the first
    // walk of the tree, or beneath the last picture that covers the whole frame).
    bool skipsCall();
    bool coversFrame(TextureCache::Entry& entry, const Rect& sourcePixels, const SDL_FPoint px[4], Color4 tint);
    bool probing_ = false;
    uint64_t picturesCheckedAt_ = UINT64_MAX;  // Node::treeChanges() of the last look
    int calls_ = 0;
    int firstDrawn_ = 0;
};

}  // namespace engine
