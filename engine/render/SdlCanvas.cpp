/*
 * Turns the draw calls of a node tree into pixels by one of two routes: blended straight into a
 * target surface, or queued on the SDL renderer. With a direct target the tree is visited twice: a
 * probing walk numbers the calls and remembers the last one that hides the whole frame, then the
 * drawing walk skips the calls numbered below it. Both walks must therefore issue the same calls
 * in the same order. As the two routes write the same surface, queued renderer work is flushed
 * before a direct write, which keeps the painting order. Clips are a stack of pixel rectangles,
 * each already cut to the one outside it, so the top entry alone says what may be touched.
 */
#include "engine/render/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/runtime/Director.h"
#include "engine/scene/FrameDamage.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Corners closer than this (pixels) count as lined up: the quad is an upright rectangle.
constexpr float kAlignedEpsilon = 0.01f;
// Two triangles of a quad given as lower-left, lower-right, upper-left, upper-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

SDL_Color toSdl(Color4 c)
{
    return SDL_Color{c.r, c.g, c.b, c.a};
}

}  // namespace

// Direct drawing is kept only for an ARGB8888 target; with another format direct_ is null and
// everything goes through the renderer. The initializer of lines_ reads direct_, so direct_ must
// stay declared before lines_ in the class. The renderer and the surface are held as plain
// pointers and must outlive their use here.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* directTarget)
    : renderer_(renderer),
      direct_(directTarget && directTarget->format->format == SDL_PIXELFORMAT_ARGB8888 ? directTarget : nullptr),
      fonts_(std::move(fonts)),
      textures_(renderer),
      lines_(renderer, direct_ != nullptr)
{
}

// SDL may hold drawing back in a queue. Without this call before a direct write, older queued
// shapes would land on top of newer pixels. The flag spares the flush when nothing was queued
// since the last one.
void SdlCanvas::flushRenderer()
{
    if (!rendererPending_) return;
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

void SdlCanvas::setView(float pixelsPerPoint, const Rect& visible)
{
    scale_ = pixelsPerPoint;
    view_ = visible;
    // Sharp means that the view's scale equals the scale text is rendered at, within 0.001: at a
    // text scale of 2, a view at 2.0005 is sharp and one at 2.01 is not. It selects nearest or
    // linear sampling, and direct blending of pictures and text happens only while it is true.
    sharp_ = std::fabs(scale_ - SdlTextMetrics::textScale()) < 0.001f;
}

// Draws a full frame: the probe runs only with a direct target, as finding a covering picture
// depends on its size.
void SdlCanvas::drawTree(Node* root, Color4 background, const Transform& parentWorld)
{
    if (root && direct_) probeTree(root, parentWorld, nullptr);
    drawTreeIn(root, background, parentWorld, nullptr);
    hasArea_ = false;
    // The number found by the probe fits this tree alone. Left in place, it would make a later
    // drawTreeIn without its own probe skip calls that are needed.
    firstDrawn_ = 0;
}

// Leaves its result in firstDrawn_, which stays valid for several drawTreeIn calls on the same
// unchanged tree. Without a root or a direct target the result is 0, so nothing is skipped.
void SdlCanvas::probeTree(Node* root, const Transform& parentWorld, FrameDamage* areas)
{
    firstDrawn_ = 0;
    if (!root || !direct_) return;
    // An area left from an earlier partial redraw would act as a clip here: no picture could then
    // count as covering the frame, and reported areas would be cut short.
    hasArea_ = false;
    clips_.clear();
    // The first walk draws nothing: it finds the last picture that covers the whole frame
    // opaquely, so that everything beneath it is not drawn at all.
    probing_ = true;
    areas_ = areas;
    calls_ = 0;
    // The starting transform and state must match those of the drawing walk, or the call numbers
    // and the areas would not apply to it.
    root->visit(*this, parentWorld, DrawState{});
    probing_ = false;
    areas_ = nullptr;
    clips_.clear();
}

void SdlCanvas::drawTreeIn(Node* root, Color4 background, const Transform& parentWorld, const SDL_Rect* area)
{
    clips_.clear();
    // An area is honoured only with a direct target; otherwise the whole target is cleared and
    // drawn.
    hasArea_ = area != nullptr && direct_ != nullptr;
    if (hasArea_) area_ = *area;
    applyClip();
    if (hasArea_) {
        // Drawing still queued from before must reach the surface first, or it would reappear over
        // the freshly filled area.
        flushRenderer();
        SDL_FillRect(direct_, &area_,
                     SDL_MapRGBA(direct_->format, background.r, background.g, background.b, background.a));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_);
        queued();
    }
    // Counting restarts for each area, so that the numbers line up again with firstDrawn_ from the
    // probe.
    calls_ = 0;
    if (root) root->visit(*this, parentWorld, DrawState{});
    clips_.clear();
    // The tree's own clips are gone now, but an area stays in force as the clip for whatever is
    // drawn next.
    applyClip();
    // Leaves no tree drawing queued, so the target surface holds the finished picture on return.
    flushRenderer();
}

// Works only during a probe that was given areas, which also guarantees that direct_ is set. The
// corners may come in any order, since only their extremes count.
void SdlCanvas::noteArea(const SDL_FPoint* corners, size_t count)
{
    if (!areas_ || count == 0) return;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    // Whole pixels around it, one more on each side: every pixel a call can touch lies inside.
    SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    // With corners from x 10.2 to 20.5, r.x is 9 and r.w is 21 + 1 - 9 = 13, which takes in pixels
    // 9 to 21.
    r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
    r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
    SDL_Rect frame{0, 0, direct_->w, direct_->h}, onFrame, inside;
    if (!SDL_IntersectRect(&r, &frame, &onFrame)) return;
    // What falls outside the current clip is cut off, because the drawing walk will not touch it
    // either; a call clipped away entirely reports nothing.
    const SDL_Rect* c = clip();
    if (!c)
        inside = onFrame;
    else if (!SDL_IntersectRect(&onFrame, c, &inside))
        return;
    // The rectangle is in target pixels with y growing downwards, unlike the world rectangles of
    // the same type.
    areas_->drew(Rect{float(inside.x), float(inside.y), float(inside.w), float(inside.h)});
}

// Costs one comparison while the tree stays the same. The stored count starts at UINT64_MAX so
// that the first call does the work. A null root leaves the count alone, so the next call with a
// tree still looks.
void SdlCanvas::releaseUnusedPictures(Node* root)
{
    if (!root || Node::treeChanges() == picturesCheckedAt_) return;
    picturesCheckedAt_ = Node::treeChanges();
    PictureUses inUse;
    root->collectPictures(inUse);
    // The shared cache lets go first, and this canvas's own textures follow once that is settled.
    PictureCache::shared().releaseExcept(inUse);
    PictureCache::shared().expect(inUse);
    textures_.releaseReleased();
}

// Must be called exactly once per drawing call, before any early return, or the two walks would
// number their calls differently. If call 7 covers the frame, calls 0 to 6 are skipped and 7 is
// the first one drawn.
bool SdlCanvas::skipsCall()
{
    int index = calls_++;
    return probing_ || index < firstDrawn_;
}

// The scale mode is set only when it differs from the one noted in the entry, so repeated draws in
// one view do not touch the texture's state. May return null, which callers check.
SDL_Texture* SdlCanvas::textureOf(TextureCache::Entry& entry)
{
    SDL_Texture* texture = textures_.texture(entry);
    if (texture && entry.nearest != sharp_) {
        entry.nearest = sharp_;
        SDL_SetTextureScaleMode(texture, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return texture;
}

// Answers true only when the picture surely hides everything beneath it. A false answer costs just
// extra drawing, so each doubtful case (turned, clipped, fractional source) gives false.
bool SdlCanvas::coversFrame(TextureCache::Entry& entry, const Rect& sourcePixels, const SDL_FPoint px[4], Color4 tint)
{
    if (tint.a != 255 || !direct_) return false;
    // A clip is acceptable only if it contains the whole frame; anything smaller leaves pixels
    // where lower nodes show.
    if (const SDL_Rect* clipped = clip()) {
        const SDL_Rect& c = *clipped;
        if (c.x > 0 || c.y > 0 || c.x + c.w < direct_->w || c.y + c.h < direct_->h) return false;
    }
    int sx = static_cast<int>(sourcePixels.origin.x), sy = static_cast<int>(sourcePixels.origin.y);
    int sw = static_cast<int>(sourcePixels.size.width), sh = static_cast<int>(sourcePixels.size.height);
    // The bounds are looked up by whole pixels inside the picture, so a fractional or overhanging
    // source rectangle cannot be judged.
    if (sx != sourcePixels.origin.x || sy != sourcePixels.origin.y || sw != sourcePixels.size.width ||
        sh != sourcePixels.size.height || sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > entry.width() ||
        sy + sh > entry.height())
        return false;
    bool upright = std::fabs(px[0].y - px[1].y) < kAlignedEpsilon && std::fabs(px[2].y - px[3].y) < kAlignedEpsilon &&
                   std::fabs(px[0].x - px[2].x) < kAlignedEpsilon && std::fabs(px[1].x - px[3].x) < kAlignedEpsilon;
    if (!upright) return false;
    // On a frame 640 pixels wide, the quad has to start at 0.5 or less and reach at least 639.5,
    // the centres of the first and last pixel.
    float x0 = std::min(px[0].x, px[1].x), x1 = std::max(px[0].x, px[1].x);
    float y0 = std::min(px[0].y, px[2].y), y1 = std::max(px[0].y, px[2].y);
    // Every pixel centre of the frame must lie inside.
    if (x0 > 0.5f || y0 > 0.5f || x1 < direct_->w - 0.5f || y1 < direct_->h - 0.5f) return false;
    const Picture::Bounds& b = entry.picture->visibleBounds(sx, sy, sw, sh);
    // The visible bounds must be the entire source rectangle as well as opaque: a transparent
    // margin would leave part of the frame uncovered.
    return b.opaque && b.x == sx && b.y == sy && b.w == sw && b.h == sh;
}

// Draws one picture rectangle, or, while probing, reports its area and checks whether it hides the
// frame. The source rectangle is in pixels of the whole file, and corners are in world points.
void SdlCanvas::drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4], Color4 tint)
{
    bool probing = probing_;
    // Read before skipsCall moves the counter on, so it is this call's own number.
    int index = calls_;
    if (skipsCall()) {
        if (!probing || tint.a == 0) return;
        SDL_FPoint px[4];
        for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
        if (clipIsEmpty()) return;
        noteArea(px, 4);
        TextureCache::Entry* entry = textures_.get(texture, sourcePixels);
        // A later covering picture overwrites an earlier one, so the topmost wins.
        if (entry && coversFrame(*entry, entry->local(sourcePixels), px, tint)) firstDrawn_ = index;
        return;
    }
    if (tint.a == 0 || clipIsEmpty()) return;
    TextureCache::Entry* entry = textures_.get(texture, sourcePixels);
    if (!entry) return;
    // The texture is wrapped in a function so that a picture blended directly never needs one
    // made.
    QuadSource quad{entry->pixels(), entry->width(), entry->height(), [this, entry] { return textureOf(*entry); }};
    SDL_FPoint px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    // From here on, pixels of the picture held (a frame of a big sheet has its own).
    const Rect local = entry->local(sourcePixels);
    SDL_FRect source{local.origin.x, local.origin.y, local.size.width, local.size.height};
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int sw = static_cast<int>(source.w), sh = static_cast<int>(source.h);
    bool whole = sx == source.x && sy == source.y && sw == source.w && sh == source.h;
    if (direct_ && whole && sw > 0 && sh > 0 && sx >= 0 && sy >= 0 && sx + sw <= entry->width() &&
        sy + sh <= entry->height()) {
        // Transparent margins are not worth a pixel's work: draw only the visible part, on the
        // matching part of the quad, so every pixel drawn samples the same texel as before.
        const Picture::Bounds& b = entry->picture->visibleBounds(sx, sy, sw, sh);
        // No visible pixel in this rectangle, so there is nothing to draw.
        if (b.w == 0) return;
        // drawQuad passes these runs on to the blitter. They describe this picture only, so both
        // exits below reset the pointer; otherwise the next text line would be drawn with a
        // picture's runs.
        opaqueRuns_ = &b;
        if (b.x != sx || b.y != sy || b.w != sw || b.h != sh) {
            // Visible edges as fractions of the source: for a source at x 50, 100 wide, with
            // visible pixels from 60 for 20, s0 is 0.1 and s1 is 0.3.
            float s0 = float(b.x - sx) / sw, s1 = float(b.x + b.w - sx) / sw;
            float t0 = float(b.y - sy) / sh, t1 = float(b.y + b.h - sy) / sh;
            // Source (s, t), t downwards, maps to px[2] + s (px[3] - px[2]) + t (px[0] - px[2]).
            auto at = [&](float s, float t) {
                // Three corners are enough because the quad is taken as a parallelogram; this
                // holds for turned and flipped pictures too.
                return SDL_FPoint{px[2].x + s * (px[3].x - px[2].x) + t * (px[0].x - px[2].x),
                                  px[2].y + s * (px[3].y - px[2].y) + t * (px[0].y - px[2].y)};
            };
            // In the order drawQuad expects, lower corners first. As t grows downwards, the lower
            // corners take t1.
            SDL_FPoint trimmed[4] = {at(s0, t1), at(s1, t1), at(s0, t0), at(s1, t0)};
            SDL_FRect visible{float(b.x), float(b.y), float(b.w), float(b.h)};
            drawQuad(quad, visible, trimmed, tint, false);
            opaqueRuns_ = nullptr;
            return;
        }
    }
    // Reached when there is nothing to trim, or when the source is fractional or reaches outside
    // the picture and so has no known bounds.
    drawQuad(quad, source, px, tint, false);
    opaqueRuns_ = nullptr;
}

// Picks the cheapest route that gives the right result: a straight copy for upright quads, a pixel
// mapping for turned ones on a direct target, and textured triangles for the rest. Corners are in
// target pixels.
void SdlCanvas::drawQuad(const QuadSource& from, const SDL_FRect& source, const SDL_FPoint c[4], Color4 tint,
                         bool additive)
{
    SDL_Surface* pixels = from.pixels;
    int textureWidth = from.width, textureHeight = from.height;
    // Also protects the divisions by the texture size further down.
    if (source.w <= 0 || source.h <= 0 || textureWidth <= 0 || textureHeight <= 0) return;
    bool upright = std::fabs(c[0].y - c[1].y) < kAlignedEpsilon && std::fabs(c[2].y - c[3].y) < kAlignedEpsilon &&
                   std::fabs(c[0].x - c[2].x) < kAlignedEpsilon && std::fabs(c[1].x - c[3].x) < kAlignedEpsilon;
    // The copy and the turned mapping take integer source rectangles; a fractional one would be
    // cut off there, so it goes to the triangles.
    bool wholePixels = source.x == std::floor(source.x) && source.y == std::floor(source.y) &&
                       source.w == std::floor(source.w) && source.h == std::floor(source.h);
    if (upright && wholePixels) {
        // An upright rectangle (possibly flipped): the renderer's copy is much faster than triangles.
        SDL_FRect dst{std::min(c[0].x, c[1].x), std::min(c[0].y, c[2].y), std::fabs(c[1].x - c[0].x),
                      std::fabs(c[0].y - c[2].y)};
        if (dst.w <= 0 || dst.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        // Corner 0 is the lower left and corner 1 the lower right of the picture, so a smaller x
        // at corner 1 means it is mirrored.
        if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        // Pixel y grows downwards, so an unflipped picture has its upper corner 2 at the smaller
        // y.
        if (c[2].y > c[0].y) flip |= SDL_FLIP_VERTICAL;
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                     static_cast<int>(source.h)};
        // Direct blending is kept to sharp views; at other scales the texture route supplies
        // linear filtering.
        if (direct_ && pixels && sharp_) {
            flushRenderer();
            SurfaceBlitter::Job job;
            job.source = pixels;
            job.sourceRect = src;
            job.target = dst;
            job.flipX = flip & SDL_FLIP_HORIZONTAL;
            job.flipY = flip & SDL_FLIP_VERTICAL;
            job.tint = tint;
            job.blend = additive ? SurfaceBlitter::Blend::Add : SurfaceBlitter::Blend::Alpha;
            if (opaqueRuns_) {
                job.runsTop = opaqueRuns_->runsTop;
                job.opaqueRuns = &opaqueRuns_->opaqueRuns;
            }
            blitter_.draw(direct_, clip(), job);
            return;
        }
        SDL_Texture* texture = from.texture();
        if (!texture) return;
        // Colour, alpha and blend mode stick to the texture between draws, so each route sets all
        // three before drawing.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        queued();
        return;
    }
    if (direct_ && pixels && sharp_ && wholePixels) {
        // A turned picture: mapped pixel by pixel, far cheaper than SDL's software triangles.
        flushRenderer();
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                     static_cast<int>(source.h)};
        SurfaceBlitter::drawTurned(direct_, clip(), pixels, src, c, tint,
                                   additive ? SurfaceBlitter::Blend::Add : SurfaceBlitter::Blend::Alpha);
        return;
    }
    // A source starting at 32 and 64 wide in a texture of 256 gives u from 0.125 to 0.375. The
    // lower corners take v1, as texture rows run downwards.
    float u0 = source.x / textureWidth, u1 = (source.x + source.w) / textureWidth;
    float v0 = source.y / textureHeight, v1 = (source.y + source.h) / textureHeight;
    SDL_Color color = toSdl(tint);
    SDL_Vertex v[4] = {
        {c[0], color, {u0, v1}}, {c[1], color, {u1, v1}}, {c[2], color, {u0, v0}}, {c[3], color, {u1, v0}}};
    SDL_Texture* texture = from.texture();
    if (!texture) return;
    // The vertices already carry the tint. A tint left on the texture by an earlier copy would be
    // multiplied in a second time.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
    if (additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    queued();
}

// Expects exactly six vertices, already in target pixels, with texture coordinates relative to the
// picture held. On false the caller leaves these vertices to the renderer, so job is only
// meaningful on true.
bool SdlCanvas::planRectangleBlit(const SDL_Vertex* v, SDL_Surface* pixels, bool additive, SurfaceBlitter::Job& job)
{
    const SDL_Color& col = v[0].color;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        const SDL_Color& c = v[i].color;
        // A job has a single tint, so vertices that differ in colour cannot become a blit.
        if (c.r != col.r || c.g != col.g || c.b != col.b || c.a != col.a) return false;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    if (x1 - x0 < kAlignedEpsilon || y1 - y0 < kAlignedEpsilon) return false;
    // Every corner on the rectangle's edge, its texture coordinate fixed by which edge.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        bool left = std::fabs(v[i].position.x - x0) < kAlignedEpsilon;
        bool right = std::fabs(v[i].position.x - x1) < kAlignedEpsilon;
        bool top = std::fabs(v[i].position.y - y0) < kAlignedEpsilon;
        bool bottom = std::fabs(v[i].position.y - y1) < kAlignedEpsilon;
        if (!(left || right) || !(top || bottom)) return false;
        // Each edge owns one texture coordinate: the first vertex on an edge sets it, and later
        // ones must agree within 0.0001, a tenth of a pixel in a picture 1000 wide. This rejects
        // rotated or sheared mappings.
        float& u = left ? uLeft : uRight;
        float& w = top ? vTop : vBottom;
        bool& su = seen[left ? 0 : 1];
        bool& sv = seen[top ? 2 : 3];
        if (su && std::fabs(u - v[i].tex_coord.x) > 1e-4f) return false;
        if (sv && std::fabs(w - v[i].tex_coord.y) > 1e-4f) return false;
        u = v[i].tex_coord.x, w = v[i].tex_coord.y;
        su = sv = true;
    }
    if (!(seen[0] && seen[1] && seen[2] && seen[3])) return false;
    // Both triangles must be real (three distinct corners each) so together they fill the rectangle.
    for (int t = 0; t < 2; ++t) {
        int k[3];
        for (int j = 0; j < 3; ++j) {
            const SDL_FPoint& p = v[t * 3 + j].position;
            // Numbers the corners 0 to 3: 1 is added for the right edge and 2 for the bottom, so
            // equal numbers reveal a collapsed triangle.
            k[j] = (std::fabs(p.x - x0) < kAlignedEpsilon ? 0 : 1) + (std::fabs(p.y - y0) < kAlignedEpsilon ? 0 : 2);
        }
        if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) return false;
    }
    // Back to picture pixels: u from 0.25 to 0.5 in a picture 128 wide gives 32 to 64, so the
    // source starts at x 32 and is 32 wide.
    float su0 = std::min(uLeft, uRight) * pixels->w, su1 = std::max(uLeft, uRight) * pixels->w;
    float sv0 = std::min(vTop, vBottom) * pixels->h, sv1 = std::max(vTop, vBottom) * pixels->h;
    SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)),
                 static_cast<int>(std::lround(su1 - su0)), static_cast<int>(std::lround(sv1 - sv0))};
    // A source that rounds to no pixels at all is left to the renderer.
    if (src.w <= 0 || src.h <= 0) return false;
    job.source = pixels;
    job.sourceRect = src;
    job.target = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    // Taking minimum and maximum above lost the direction: a larger coordinate on the left or top
    // edge means the picture is mirrored that way.
    job.flipX = uLeft > uRight;
    job.flipY = vTop > vBottom;
    job.tint = Color4{col.r, col.g, col.b, col.a};
    job.blend = additive ? SurfaceBlitter::Blend::Add : SurfaceBlitter::Blend::Alpha;
    return true;
}

// Works in world points, where y grows upwards. True means the call is dealt with and must not be
// drawn again as triangles. The fill goes through the renderer even with a direct target.
bool SdlCanvas::fillUprightRectangle(const std::vector<Vertex>& v, bool additive)
{
    // Two triangles of one colour whose corners take only two x and two y values.
    if (v.size() != 6) return false;
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (const Vertex& p : v) {
        if (!(p.color == v[0].color)) return false;
        xs[0] = std::min(xs[0], p.position.x), xs[1] = std::max(xs[1], p.position.x);
        ys[0] = std::min(ys[0], p.position.y), ys[1] = std::max(ys[1], p.position.y);
    }
    int corners = 0;
    for (const Vertex& p : v) {
        bool onX =
            std::fabs(p.position.x - xs[0]) < kAlignedEpsilon || std::fabs(p.position.x - xs[1]) < kAlignedEpsilon;
        bool onY =
            std::fabs(p.position.y - ys[0]) < kAlignedEpsilon || std::fabs(p.position.y - ys[1]) < kAlignedEpsilon;
        if (!onX || !onY) return false;
        ++corners;
    }
    // The two triangles must cover the rectangle: they share a diagonal, so one of them holds
    // three distinct corners and the pair holds all four.
    auto cornerIndex = [&](const Vertex& p) {
        return (std::fabs(p.position.x - xs[0]) < kAlignedEpsilon ? 0 : 1) +
               (std::fabs(p.position.y - ys[0]) < kAlignedEpsilon ? 0 : 2);
    };
    for (int t = 0; t < 2; ++t) {
        int a = cornerIndex(v[t * 3]), b = cornerIndex(v[t * 3 + 1]), c = cornerIndex(v[t * 3 + 2]);
        if (a == b || b == c || a == c) return false;
    }
    int seen = 0;
    // One bit per corner, so 0xF means that all four occur.
    for (const Vertex& p : v) seen |= 1 << cornerIndex(p);
    if (seen != 0xF || corners != 6) return false;
    // The largest world y becomes the top pixel edge. With a view of 320 by 480 at scale 2, a
    // rectangle from (10, 20) to (110, 70) gives lo (20, 820) and hi (220, 920), so r is 200 by
    // 100.
    SDL_FPoint lo = toPixels({xs[0], ys[1]}), hi = toPixels({xs[1], ys[0]});
    SDL_FRect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (r.w <= 0 || r.h <= 0) return true;
    Color4 c = v[0].color;
    // An opaque fill can overwrite the pixels, which spares the blending and gives the same
    // result.
    SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    queued();
    return true;
}

// Draws a triangle list, such as particles or colour layers. It may report its area to a probe but
// never counts as covering the frame, so it cannot hide what lies below.
void SdlCanvas::drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive)
{
    bool probing = probing_;
    if (skipsCall()) {
        if (!probing || !areas_ || vertices.size() < 3 || clipIsEmpty()) return;
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        // Two opposite corners suffice because toPixels only shifts and scales, with y flipped;
        // noteArea sorts the extremes.
        SDL_FPoint corners[2] = {toPixels({x0, y0}), toPixels({x1, y1})};
        noteArea(corners, 2);
        return;
    }
    if (vertices.size() < 3 || clipIsEmpty()) return;
    // Colour layers and plain rectangles: a rectangle fill is far cheaper than two triangles.
    if (texture.empty() && fillUprightRectangle(vertices, additive)) return;
    // Incomplete triangles at the end are dropped: 8 vertices give 6.
    size_t count = vertices.size() - vertices.size() % 3;
    TextureCache::Entry* entry = nullptr;
    SDL_Surface* pixels = nullptr;
    // Texture coordinates are of the whole file; a frame of a big sheet has pixels of its own.
    float fileW = 1, fileH = 1, originX = 0, originY = 0, holdW = 1, holdH = 1;
    if (!texture.empty()) {
        int w = 0, h = 0;
        if (!PictureCache::shared().fileSize(texture, w, h) || w <= 0 || h <= 0) return;
        float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
        for (size_t i = 0; i < count; ++i) {
            u0 = std::min(u0, vertices[i].uv.x), u1 = std::max(u1, vertices[i].uv.x);
            v0 = std::min(v0, vertices[i].uv.y), v1 = std::max(v1, vertices[i].uv.y);
        }
        fileW = static_cast<float>(w), fileH = static_cast<float>(h);
        // The part of the file these vertices use, in file pixels, decides which held picture is
        // fetched: u from 0.5 to 0.75 of a file 1024 wide asks for x 512, width 256.
        Rect used{std::round(u0 * fileW), std::round(v0 * fileH), std::round((u1 - u0) * fileW),
                  std::round((v1 - v0) * fileH)};
        entry = textures_.get(texture, used);
        if (!entry) return;
        pixels = entry->pixels();
        originX = entry->picture->origin().x, originY = entry->picture->origin().y;
        holdW = static_cast<float>(entry->width()), holdH = static_cast<float>(entry->height());
    }
    scratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& in = vertices[i];
        // From file to held picture: with a file 2048 wide and a held part at 1024 that is 256
        // wide, u 0.5625 is file pixel 1152, held pixel 128, and so 0.5.
        SDL_FPoint uv{(in.uv.x * fileW - originX) / holdW, (in.uv.y * fileH - originY) / holdH};
        if (!entry) uv = SDL_FPoint{in.uv.x, in.uv.y};
        scratch_[i] = SDL_Vertex{toPixels(in.position), toSdl(in.color), uv};
    }
    // Drawn straight into the target: upright quads (particles without spin) one by one, in
    // order, with the renderer taking the triangles in between.
    size_t start = 0;
    if (direct_ && pixels && sharp_) {
        // Looks at blocks of six from the start of the list. If only the middle one of three is
        // turned, block 0 is blitted, block 1 waits, and at block 2 vertices 6 to 12 go to the
        // renderer before block 2 is blitted.
        for (size_t i = 0; i + 6 <= count; i += 6) {
            SurfaceBlitter::Job job;
            if (!planRectangleBlit(scratch_.data() + i, pixels, additive, job)) continue;
            renderGeometry(entry, start, i, additive);
            // Needed even if no triangles were waiting here, since earlier calls may have left
            // drawing queued.
            flushRenderer();
            blitter_.draw(direct_, clip(), job);
            start = i + 6;
        }
    }
    // Draws what is left after the last blit, or the whole list when no block was blitted.
    renderGeometry(entry, start, count, additive);
}

void SdlCanvas::renderGeometry(TextureCache::Entry* entry, size_t from, size_t to, bool additive)
{
    // An empty range is normal: it occurs between two neighbouring blits and after a final one.
    if (to <= from) return;
    SDL_Texture* tex = entry ? textureOf(*entry) : nullptr;
    // Without its texture a picture is left out; passing null on would draw plain coloured
    // triangles instead.
    if (entry && !tex) return;
    SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex) {
        SDL_SetTextureBlendMode(tex, mode);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        // Without a texture, SDL takes the blend mode for geometry from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, tex, scratch_.data() + from, static_cast<int>(to - from), nullptr, 0);
    if (tex && additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    queued();
}

// Draws one line of text as a textured quad placed by world. A probe with areas follows the same
// path up to the corners, so the area reported matches what will be drawn.
void SdlCanvas::drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                         Color4 color)
{
    bool probing = probing_;
    // skipsCall has to stand first in the condition: it must count this call even when a probe
    // goes on to measure it.
    if (skipsCall() && !(probing && areas_)) return;
    if (text.empty() || color.a == 0 || clipIsEmpty()) return;
    int pixelSize = SdlTextMetrics::pixelSize(pointSize);
    FacePair faces = fonts_->faces(font, pixelSize);
    if (!faces.base) return;
    TextLineCache::Line* line = lines_.get(faces, fonts_->faceKey(font, pixelSize), text);
    if (!line) return;
    // The rendered line hangs from the top of its box, which is one line height tall.
    float textScale = SdlTextMetrics::textScale();
    // The line was rendered in pixels at the text scale; dividing by it gives points, so the text
    // keeps its size in the world whatever the view's scale.
    float w = line->width / textScale, h = line->height / textScale;
    SdlTextMetrics::LineBox box = SdlTextMetrics::lineBox(faces.base, pixelSize);
    float top = float(box.height - box.renderedTop) / textScale;
    Point local[4] = {{0, top - h}, {w, top - h}, {0, top}, {w, top}};
    SDL_FPoint px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(world.apply(local[i]));
    if (probing) {
        noteArea(px, 4);
        return;
    }
    SDL_FRect source{0, 0, static_cast<float>(line->width), static_cast<float>(line->height)};
    QuadSource quad{line->pixels, line->width, line->height, [this, line] {
                        SDL_Texture* texture = lines_.texture(*line);
                        if (texture)
                            SDL_SetTextureScaleMode(texture, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                        return texture;
                    }};
    drawQuad(quad, source, px, color, false);
}

void SdlCanvas::pushClip(const Rect& world)
{
    SDL_FPoint a = toPixels({world.minX(), world.maxY()});
    SDL_FPoint b = toPixels({world.maxX(), world.minY()});
    // Both edges are rounded, not the width, so neighbouring clips that share an edge meet without
    // a gap or overlap: x from 20.6 to 40.6 becomes 21 to 41.
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (const SDL_Rect* outer = clip()) {
        SDL_Rect out{0, 0, 0, 0};
        // Without overlap an empty rectangle is still pushed, so that the matching popClip removes
        // this entry and not the outer one.
        if (!SDL_IntersectRect(outer, &r, &out)) out = SDL_Rect{0, 0, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    applyClip();
}

// Entries are stored already cut to their outer clip, so dropping the last one restores the
// previous state. An extra pop on an empty stack does no harm.
void SdlCanvas::popClip()
{
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// Brings the renderer's clip in line with clip() after a change. Direct writes do not see this
// setting; they are handed clip() with each draw.
void SdlCanvas::applyClip()
{
    const SDL_Rect* c = clip();
    if (!c || isEmptyRect(*c))
        SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing: the draw calls check it
    else
        SDL_RenderSetClipRect(renderer_, c);
}

}  // namespace engine
