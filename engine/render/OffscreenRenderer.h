#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/FrameDamage.h"

namespace engine {

class Node;

// Draws into a memory surface with SDL's software renderer: no display or video driver is
// needed. Headless runs draw their frames here; `shot` saves them as PNG.
class OffscreenRenderer : public RefCounted {
public:
    // A frame of the director's design size at its content scale (640 × 960 by default).
    static Ptr<OffscreenRenderer> create();
    static Ptr<OffscreenRenderer> create(int widthPixels, int heightPixels);
    bool init(int widthPixels, int heightPixels);
    ~OffscreenRenderer() override;

    // Draws the director's current frame (its scene, or the fade between two) on black;
    // the design width spans the surface.
    void renderFrame();
    // The same frame, drawn again only where it changed since this renderer drew it so last:
    // the surface keeps the frame between calls, and the scene graph says which areas changed.
    // Whole the first time, after a change no node can place (a scene run or replaced, a fade,
    // a new frame size, the focus moved) and when most of the frame changed. Returns the
    // rectangles drawn (surface pixels; none when nothing changed). Pixel for pixel the frame
    // renderFrame draws.
    std::vector<SDL_Rect> renderFrameChanges();
    // Clears to `background` and draws the tree under `root` with the world rectangle `view`
    // filling the surface. `parentWorld` is the world transform of root's parent.
    void render(Node* root, const Rect& view, Color4 background, const Transform& parentWorld = Transform{});

    // Writes the surface as a PNG; false (logged) when the file cannot be written.
    bool savePng(const std::string& path) const;
    // One pixel, origin top left; transparent black outside the surface.
    Color4 pixel(int x, int y) const;
    // The pixel under a world point of the last view (origin lower left).
    Color4 pixelAtPoint(Point world) const;
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    SDL_Surface* surface() const { return surface_; }
    SdlCanvas& canvas() { return *canvas_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    // For renderFrameChanges: what changed since it drew, and when that was.
    FrameDamage damage_;
    DamageRegion region_;
    std::optional<uint64_t> drawnAt_;  // Node::pictureChanges() when it drew last
    Rect ringDrawn_;                   // the focus ring's pixels then (empty: none)
};

}  // namespace engine
