/*
 * Makes sprites from frames looked up in SpriteFrameCache and draws the shown part of a frame as a
 * textured quad. setDisplayFrame() stores a copy, so the sprite does not depend on the cache entry
 * afterwards. It and setTextureRect() change the shown rectangle and the content size together,
 * and draw() turns that rectangle into picture pixels. Flipping and blending matter only when
 * drawing.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Canvas.h"

namespace engine {

namespace {
constexpr Point kCentre{0.5f, 0.5f};
}

Ptr<Sprite> Sprite::createWithFrameName(const std::string& frameName)
{
    const SpriteFrame* f = SpriteFrameCache::shared().frame(frameName);
    return f ? createWithFrame(*f) : nullptr;
}

Ptr<Sprite> Sprite::create(const std::string& fileName)
{
    const SpriteFrame* f = SpriteFrameCache::shared().pictureFrame(fileName);
    return f ? createWithFrame(*f) : nullptr;
}

Ptr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame)
{
    Ptr<Sprite> s(new Sprite());
    if (!s->initWithFrame(frame)) return nullptr;
    return s;
}

Ptr<Sprite> Sprite::create()
{
    return makeObject<Sprite>();
}

bool Sprite::init()
{
    setAnchorPoint(kCentre);
    frame_ = SpriteFrame();
    hasFrame_ = false;
    rectPoints_ = Rect();
    setContentSize({0, 0});
    return true;
}

bool Sprite::initWithFrame(const SpriteFrame& frame)
{
    if (!frame.isValid()) return false;
    setAnchorPoint(kCentre);
    setDisplayFrame(frame);
    return true;
}

void Sprite::setDisplayFrame(const SpriteFrame& frame)
{
    if (frame.name != frame_.name || frame.texture != frame_.texture || !(frame.sourcePixels == frame_.sourcePixels))
        noteChange();
    frame_ = frame;
    hasFrame_ = frame.isValid();
    // Showing a frame drops any part chosen earlier with setTextureRect().
    rectPoints_ = {0, 0, frame.sizePoints.width, frame.sizePoints.height};
    setContentSize(frame.sizePoints);
}

void Sprite::setTextureRect(const Rect& pointsInFrame)
{
    Rect whole{0, 0, frame_.sizePoints.width, frame_.sizePoints.height};
    Rect r = pointsInFrame.intersection(whole);
    // Negative sizes become 0, which draw() skips.
    if (r.size.width < 0) r.size.width = 0;
    if (r.size.height < 0) r.size.height = 0;
    changeTo(rectPoints_, r);
    setContentSize(r.size);
}

void Sprite::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    if (!hasFrame_ || rectPoints_.size.width <= 0 || rectPoints_.size.height <= 0) return;
    float w = rectPoints_.size.width, h = rectPoints_.size.height;
    // Lower-left, lower-right, upper-left, upper-right; flipping swaps the corners.
    Point corners[4] = {world.apply({0, 0}), world.apply({w, 0}), world.apply({0, h}), world.apply({w, h})};
    if (flipX_) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    // Applied after the horizontal swap, so both flips together give a half turn.
    if (flipY_) {
        std::swap(corners[0], corners[2]);
        std::swap(corners[1], corners[3]);
    }

    // The shown part in pixels of the picture: the frame's rectangle is top-left based,
    // the texture rect bottom-left based.
    float ppp = frame_.pixelsPerPoint();
    // A 40 x 20 point frame at pixels (100, 50), 80 x 40, has ppp = 2. Showing its lowest 5 points
    // gives y = 50 + (20 - 5) * 2 = 80 and height 10, the bottom rows of the frame.
    Rect src{frame_.sourcePixels.minX() + rectPoints_.minX() * ppp,
             frame_.sourcePixels.minY() + (frame_.sizePoints.height - rectPoints_.maxY()) * ppp, w * ppp, h * ppp};

    // Adding 0.5 makes the cast round to nearest: opacity 0.5 gives 128.
    float alpha = std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f;
    Color4 tint{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(alpha)};
    // Without a known texture size the coordinates below would divide by zero, so such a frame is
    // drawn by the plain path.
    if (!additive_ || frame_.textureSizePixels.width <= 0 || frame_.textureSizePixels.height <= 0) {
        canvas.drawImage(frame_.texture, src, corners, tint);
        return;
    }

    // Additive pictures go through the triangle path, which carries the blend mode.
    float tw = frame_.textureSizePixels.width, th = frame_.textureSizePixels.height;
    // v grows downwards like the source pixels, so the lower vertices take v1.
    float u0 = src.minX() / tw, u1 = src.maxX() / tw, v0 = src.minY() / th, v1 = src.maxY() / th;
    // Texture coordinates of the unflipped corners; the swapped positions carry them along.
    Vertex ll{corners[0], tint, {u0, v1}}, lr{corners[1], tint, {u1, v1}};
    Vertex ul{corners[2], tint, {u0, v0}}, ur{corners[3], tint, {u1, v0}};
    // Two triangles sharing the edge from upper-left to lower-right.
    canvas.drawTriangles({ll, lr, ul, ul, lr, ur}, frame_.texture, true);
}

}  // namespace engine
