#include "engine/render/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Corners closer than this (pixels) count as lined up: the quad is an upright rectangle.
constexpr float kAlignedEpsilon = 0.01f;
// Two triangles of a quad given as lower-left, lower-right, upper-left, upper-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

SDL_Color toSdl(Color4 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), textures_(renderer), lines_(renderer)
{
}

void SdlCanvas::setView(float pixelsPerPoint, const Rect& visible)
{
    scale_ = pixelsPerPoint;
    view_ = visible;
    sharp_ = std::fabs(scale_ - SdlTextMetrics::textScale()) < 0.001f;
}

void SdlCanvas::drawTree(Node* root, Color4 background, const Transform& parentWorld)
{
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    if (root) root->visit(*this, parentWorld, DrawState{});
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::prepare(TextureCache::Entry& entry)
{
    if (entry.nearest == sharp_) return;
    entry.nearest = sharp_;
    SDL_SetTextureScaleMode(entry.texture, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlCanvas::drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4], Color4 tint)
{
    if (tint.a == 0 || (!clips_.empty() && isEmpty(clips_.back()))) return;
    TextureCache::Entry* entry = textures_.get(texture);
    if (!entry) return;
    prepare(*entry);
    SDL_FPoint px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    SDL_FRect source{sourcePixels.origin.x, sourcePixels.origin.y, sourcePixels.size.width, sourcePixels.size.height};
    drawQuad(entry->texture, entry->width, entry->height, source, px, tint);
}

void SdlCanvas::drawQuad(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_FRect& source,
                         const SDL_FPoint c[4], Color4 tint)
{
    if (source.w <= 0 || source.h <= 0 || textureWidth <= 0 || textureHeight <= 0) return;
    bool upright = std::fabs(c[0].y - c[1].y) < kAlignedEpsilon && std::fabs(c[2].y - c[3].y) < kAlignedEpsilon &&
                   std::fabs(c[0].x - c[2].x) < kAlignedEpsilon && std::fabs(c[1].x - c[3].x) < kAlignedEpsilon;
    bool wholePixels = source.x == std::floor(source.x) && source.y == std::floor(source.y) &&
                       source.w == std::floor(source.w) && source.h == std::floor(source.h);
    if (upright && wholePixels) {
        // An upright rectangle (possibly flipped): the renderer's copy is much faster than triangles.
        SDL_FRect dst{std::min(c[0].x, c[1].x), std::min(c[0].y, c[2].y), std::fabs(c[1].x - c[0].x),
                      std::fabs(c[0].y - c[2].y)};
        if (dst.w <= 0 || dst.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (c[2].y > c[0].y) flip |= SDL_FLIP_VERTICAL;
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                     static_cast<int>(source.h)};
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    float u0 = source.x / textureWidth, u1 = (source.x + source.w) / textureWidth;
    float v0 = source.y / textureHeight, v1 = (source.y + source.h) / textureHeight;
    SDL_Color color = toSdl(tint);
    SDL_Vertex v[4] = {{c[0], color, {u0, v1}}, {c[1], color, {u1, v1}}, {c[2], color, {u0, v0}}, {c[3], color, {u1, v0}}};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

void SdlCanvas::drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive)
{
    if (vertices.size() < 3 || (!clips_.empty() && isEmpty(clips_.back()))) return;
    SDL_Texture* tex = nullptr;
    if (!texture.empty()) {
        TextureCache::Entry* entry = textures_.get(texture);
        if (!entry) return;
        prepare(*entry);
        tex = entry->texture;
    }
    size_t count = vertices.size() - vertices.size() % 3;
    scratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& in = vertices[i];
        scratch_[i] = SDL_Vertex{toPixels(in.position), toSdl(in.color), SDL_FPoint{in.uv.x, in.uv.y}};
    }
    SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex) {
        SDL_SetTextureBlendMode(tex, mode);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(count), nullptr, 0);
    if (tex && additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                         Color4 color)
{
    if (text.empty() || color.a == 0 || (!clips_.empty() && isEmpty(clips_.back()))) return;
    int pixelSize = SdlTextMetrics::pixelSize(pointSize);
    TTF_Font* f = fonts_->font(font, pixelSize);
    if (!f) return;
    std::string key = fonts_->resolve(font) + "#" + std::to_string(pixelSize);
    const TextLineCache::Line* line = lines_.get(f, key, text);
    if (!line) return;
    SDL_SetTextureScaleMode(line->texture, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The rendered line hangs from the top of its box, which is one line height tall.
    float textScale = SdlTextMetrics::textScale();
    float w = line->width / textScale, h = line->height / textScale;
    float top = TTF_FontLineSkip(f) / textScale;
    Point local[4] = {{0, top - h}, {w, top - h}, {0, top}, {w, top}};
    SDL_FPoint px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(world.apply(local[i]));
    SDL_FRect source{0, 0, static_cast<float>(line->width), static_cast<float>(line->height)};
    drawQuad(line->texture, line->width, line->height, source, px, color);
}

void SdlCanvas::pushClip(const Rect& world)
{
    SDL_FPoint a = toPixels({world.minX(), world.maxY()});
    SDL_FPoint b = toPixels({world.maxX(), world.minY()});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        SDL_Rect out{0, 0, 0, 0};
        if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = SDL_Rect{0, 0, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlCanvas::popClip()
{
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip()
{
    if (clips_.empty() || isEmpty(clips_.back()))
        SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing: the draw calls check it
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

}  // namespace engine
