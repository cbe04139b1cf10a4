/*
 * Connects a node to the touch dispatcher while it is on the stage, and adds a variant that fills
 * itself with one colour. The setters record what is wanted and reach the dispatcher only while
 * the layer runs; onEnter and onExit register and remove according to those flags. The fill takes
 * its colour and opacity from the draw state, so it follows the node's tint and fading.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/Canvas.h"

namespace engine {

Ptr<Layer> Layer::create()
{
    return makeObject<Layer>();
}

bool Layer::init()
{
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().visibleSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off the stage the flag alone is kept, and onEnter registers later.
    if (!isRunning()) return;
    if (enabled)
        registerTouches();
    else
        unregisterTouches();
}

void Layer::setTouchMode(int priority, bool swallows)
{
    priority_ = priority;
    swallows_ = swallows;
    if (touchEnabled_ && isRunning()) {
        // Priority and swallowing are handed over on registration, so a registered layer must be
        // removed and added again for new values to count.
        unregisterTouches();
        registerTouches();
    }
}

void Layer::setBackKeyEnabled(bool enabled)
{
    if (backKeyEnabled_ == enabled) return;
    backKeyEnabled_ = enabled;
    if (!isRunning()) return;
    auto& d = Director::instance().touchDispatcher();
    if (enabled)
        d.addBackKeyHandler(this, this);
    else
        d.removeBackKeyHandler(this);
}

void Layer::setBackControl(const Ptr<Node>& control)
{
    backControl_ = control;
    // Swapping one control for another changes no registration, since the flag is already set;
    // onBackKey reads the current control at each press.
    setBackKeyEnabled(control != nullptr);
}

void Layer::onBackKey()
{
    // The back key can be enabled without a control; the press then does nothing here.
    if (backControl_) BackKeyPress::pressLikeATap(*backControl_);
}

void Layer::registerTouches()
{
    Director::instance().touchDispatcher().addHandler(this, priority_, swallows_, this);
}
void Layer::unregisterTouches()
{
    Director::instance().touchDispatcher().removeHandler(this);
}

void Layer::onEnter()
{
    if (touchEnabled_) registerTouches();
    if (backKeyEnabled_) Director::instance().touchDispatcher().addBackKeyHandler(this, this);
    Node::onEnter();
}

void Layer::onExit()
{
    // The flags stay set, so a layer that enters again is registered again.
    if (touchEnabled_) unregisterTouches();
    if (backKeyEnabled_) Director::instance().touchDispatcher().removeBackKeyHandler(this);
    Node::onExit();
}

Ptr<ColorLayer> ColorLayer::create(Color4 color)
{
    Size s = Director::instance().visibleSize();
    return makeObject<ColorLayer>(color, s.width, s.height);
}

Ptr<ColorLayer> ColorLayer::create(Color4 color, float width, float height)
{
    return makeObject<ColorLayer>(color, width, height);
}

bool ColorLayer::init(Color4 color, float width, float height)
{
    Layer::init();
    // This must follow Layer::init, which sets the size to the visible screen.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    Size s = contentSize();
    // Adding 0.5 rounds to the nearest step: opacity 0.5 gives 128, and 0.001 gives 0, which draws
    // nothing.
    Color4 c{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(state.opacity * 255.0f + 0.5f)};
    if (c.a == 0) return;
    Point p[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                  world.apply({s.width, s.height})};
    // Two triangles, 0-1-2 and 1-3-2, share the diagonal between (width, 0) and (0, height).
    std::vector<Vertex> v = {{p[0], c, {}}, {p[1], c, {}}, {p[2], c, {}}, {p[1], c, {}}, {p[3], c, {}}, {p[2], c, {}}};
    canvas.drawTriangles(v, "", false);
}

}  // namespace engine
