/*
 * Draws the part of a sprite's frame that a percentage uncovers. The setters clamp their input and
 * note a change only when the clamped value differs; shownRect() turns percentage, midpoint and
 * rate into a rectangle in points, and draw() maps it to both source pixels and world corners. The
 * sprite is held as a picture source and not added as a child, so its own transform, colour and
 * opacity play no part.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/scene/Canvas.h"

namespace engine {

namespace {

Point clampUnit(Point p)
{
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

}  // namespace

Ptr<ProgressBar> ProgressBar::create(const Ptr<Sprite>& sprite)
{
    return makeObject<ProgressBar>(sprite);
}

Ptr<ProgressBar> ProgressBar::createWithFrameName(const std::string& frameName)
{
    Ptr<Sprite> sprite = Sprite::createWithFrameName(frameName);
    if (!sprite) return nullptr;
    return create(sprite);
}

bool ProgressBar::init(const Ptr<Sprite>& sprite)
{
    if (!sprite) return false;
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    // The size is copied once here; a later change of the sprite's size does not reach the bar.
    setContentSize(sprite->contentSize());
    return true;
}

void ProgressBar::setPercentage(float percent)
{
    changeTo(percentage_, std::clamp(percent, 0.0f, 100.0f));
}

void ProgressBar::setMidpoint(Point m)
{
    changeTo(midpoint_, clampUnit(m));
}

void ProgressBar::setBarChangeRate(Point r)
{
    changeTo(rate_, clampUnit(r));
}

Rect ProgressBar::shownRect() const
{
    Size s = contentSize();
    float alpha = percentage_ / 100.0f;
    // Along each direction the shown fraction is `alpha` where the rate is 1 and whole where it is 0,
    // placed so that it grows away from the midpoint.
    float fx = rate_.x * alpha + (1 - rate_.x), fy = rate_.y * alpha + (1 - rate_.y);
    // The hidden remainder is split by the midpoint. For a bar 200 wide at 25% with horizontal
    // rate 1, midpoint 0 shows 0 to 50 and midpoint 0.5 shows 75 to 125.
    float x0 = midpoint_.x * (1 - fx), y0 = midpoint_.y * (1 - fy);
    return {x0 * s.width, y0 * s.height, fx * s.width, fy * s.height};
}

void ProgressBar::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    if (!sprite_) return;
    const SpriteFrame& frame = sprite_->displayFrame();
    if (!frame.isValid()) return;
    Rect r = shownRect();
    if (r.size.width <= 0 || r.size.height <= 0) return;
    float ppp = frame.pixelsPerPoint();
    // Needed to flip y: in a bar 20 points high, a strip covering the bottom 5 starts 15 points
    // below the frame's top.
    Size s = contentSize();
    // Pixels run from the frame's top-left; points from its lower-left.
    Rect source(frame.sourcePixels.origin.x + r.minX() * ppp, frame.sourcePixels.origin.y + (s.height - r.maxY()) * ppp,
                r.size.width * ppp, r.size.height * ppp);
    Point corners[4] = {world.apply({r.minX(), r.minY()}), world.apply({r.maxX(), r.minY()}),
                        world.apply({r.minX(), r.maxY()}), world.apply({r.maxX(), r.maxY()})};
    Color4 tint{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(state.opacity * 255.0f + 0.5f)};
    if (tint.a == 0) return;
    canvas.drawImage(frame.texture, source, corners, tint);
}

}  // namespace engine
