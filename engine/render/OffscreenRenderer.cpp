/*
 * Draws the director's frame, or a given node tree, into a memory surface through SDL's software
 * renderer, and reads pixels back or saves them as PNG. renderFrame draws everything, while
 * renderFrameChanges relies on the surface still holding the last frame and redraws the areas that
 * the damage and the moved focus ring call for. SDL queues drawing commands, so each drawing path
 * ends with a flush before the surface is read.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"
#include "engine/render/FocusRing.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
constexpr Color4 kFrameBackground{0, 0, 0, 255};
}  // namespace

Ptr<OffscreenRenderer> OffscreenRenderer::create()
{
    Director& d = Director::instance();
    float scale = d.contentScaleFactor();
    // Rounded, so a product that falls just short of a whole number in floating point does not
    // lose a pixel.
    return create(static_cast<int>(std::lround(d.designSize().width * scale)),
                  static_cast<int>(std::lround(d.designSize().height * scale)));
}

Ptr<OffscreenRenderer> OffscreenRenderer::create(int widthPixels, int heightPixels)
{
    return makeObject<OffscreenRenderer>(widthPixels, heightPixels);
}

bool OffscreenRenderer::init(int widthPixels, int heightPixels)
{
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    if (!RenderSystem::start(false)) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        logLine("render", std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logLine("render", std::string("cannot make a software renderer: ") + SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, RenderSystem::fonts(), surface_);
    return true;
}

// Also runs after an init that stopped halfway, hence the null checks.
OffscreenRenderer::~OffscreenRenderer()
{
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // The software renderer draws into this surface without owning it, so the surface goes last.
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::renderFrame()
{
    Director& d = Director::instance();
    // The fallback of 1 avoids a division by zero. A 640 × 960 surface with a design width of 320
    // has scale 2 and shows 480 points of height.
    float designWidth = d.designSize().width > 0 ? d.designSize().width : 1;
    float scale = width() / designWidth;
    if (canvas_) canvas_->releaseUnusedPictures(d.sceneToDraw());
    render(d.sceneToDraw(), Rect{0, 0, designWidth, height() / scale}, kFrameBackground);
    if (canvas_) {
        // render has already flushed, so the ring drawn on top needs a flush of its own.
        drawDirectorFocusRing(*canvas_);
        SDL_RenderFlush(renderer_);
    }
}

std::vector<SDL_Rect> OffscreenRenderer::renderFrameChanges()
{
    std::vector<SDL_Rect> drawn;
    if (!canvas_) return drawn;
    Director& d = Director::instance();
    Node* root = d.sceneToDraw();
    float designWidth = d.designSize().width > 0 ? d.designSize().width : 1;
    float scale = width() / designWidth;
    canvas_->releaseUnusedPictures(root);
    // Set before anything else is measured, since toPixels below converts the ring's corners with
    // this view.
    canvas_->setView(scale, Rect{0, 0, designWidth, height() / scale});
    // Changes noted from here on are drawn next time, even those noted while drawing.
    const uint64_t now = Node::pictureChanges();
    const bool ours = damage_.begin(drawnAt_.value_or(0));
    canvas_->probeTree(root, Transform{}, &damage_);
    std::vector<Rect> areas = damage_.areas();
    // The ring is drawn over the tree: where it moved with its control, both places again.
    std::optional<Rect> box = d.controlFocus().ring();
    Rect ring;
    if (box) {
        Rect world = focusRingExtent(*box);
        // World y grows upwards and pixel y downwards, so the top left pixel comes from minX and
        // maxY. The box is rounded outwards with a pixel to spare: corners at x 10.3 and 50.2 give
        // x 9 and width 51 - 10 + 2 = 43.
        SDL_FPoint a = canvas_->toPixels({world.minX(), world.maxY()});
        SDL_FPoint b = canvas_->toPixels({world.maxX(), world.minY()});
        ring = Rect{std::floor(a.x) - 1, std::floor(a.y) - 1, std::ceil(b.x) - std::floor(a.x) + 2,
                    std::ceil(b.y) - std::floor(a.y) + 2};
    }
    // No ring is an empty Rect, so a ring that appears or vanishes also counts as a difference.
    if (!(ring == ringDrawn_)) {
        areas.push_back(ringDrawn_);
        areas.push_back(ring);
    }
    ringDrawn_ = ring;
    // Must be worked out before drawnAt_ moves on, as it asks for changes later than the previous
    // drawing.
    const bool whole = !ours || !drawnAt_ || Node::wholePictureChangedAt() > *drawnAt_;
    drawnAt_ = now;
    if (whole)
        drawn.assign(1, SDL_Rect{0, 0, width(), height()});
    else
        drawn = region_.cover(areas, width(), height());
    const bool all = drawn.size() == 1 && drawn.front().w == width() && drawn.front().h == height();
    // Redrawing the tree in an area paints over the ring there, so the ring follows each time.
    for (const SDL_Rect& r : drawn) {
        canvas_->drawTreeIn(root, kFrameBackground, Transform{}, all ? nullptr : &r);
        if (box) drawFocusRing(*canvas_, *box);
    }
    SDL_RenderFlush(renderer_);
    return drawn;
}

void OffscreenRenderer::render(Node* root, const Rect& view, Color4 background, const Transform& parentWorld)
{
    // The scale comes from the width alone; a zero width would divide by zero.
    if (!canvas_ || view.size.width <= 0) return;
    canvas_->setView(width() / view.size.width, view);
    canvas_->drawTree(root, background, parentWorld);
    SDL_RenderFlush(renderer_);
}

bool OffscreenRenderer::savePng(const std::string& path) const
{
    if (!surface_) return false;
    // A new file renamed over the old name: never written through a link planted there, and
    // never seen half-written.
    std::string error;
    bool ok = PrivateFile::replace(
        path,
        [this](int fd) {
            // Closing the stream closes its descriptor, so it gets a duplicate and `fd` stays open
            // for the caller.
            int own = ::dup(fd);
            FILE* file = own >= 0 ? fdopen(own, "wb") : nullptr;
            if (!file) {
                if (own >= 0) ::close(own);
                return false;
            }
            // SDL_TRUE hands the file to the stream; if no stream is made, the file must still be
            // closed here.
            SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
            if (!out) {
                std::fclose(file);
                return false;
            }
            // Closes the stream, and with it the file, whatever the outcome.
            return IMG_SavePNG_RW(surface_, out, 1) == 0;
        },
        error);
    if (!ok) logLine("render", "cannot write " + error);
    return ok;
}

Color4 OffscreenRenderer::pixel(int x, int y) const
{
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4{0, 0, 0, 0};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Color4 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Color4 OffscreenRenderer::pixelAtPoint(Point world) const
{
    if (!canvas_) return Color4{0, 0, 0, 0};
    SDL_FPoint p = canvas_->toPixels(world);
    // A cast alone would turn -0.5 into 0 and read an edge pixel; floor gives -1, which pixel
    // answers with transparent black.
    return pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

}  // namespace engine
