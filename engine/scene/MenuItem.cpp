#include "engine/scene/MenuItem.h"

namespace engine {

Ptr<MenuItem> MenuItem::create(Callback callback)
{
    return makeObject<MenuItem>(std::move(callback));
}

bool MenuItem::init(Callback callback)
{
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (or its whole menu); keep both alive until it returns.
    Ptr<MenuItem> keep(this);
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected()
{
    selected_ = true;
    updateLook();
}

void MenuItem::unselected()
{
    selected_ = false;
    updateLook();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    updateLook();
}

bool MenuItem::containsWorldPoint(Point world) const
{
    Size s = contentSize();
    return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world));
}

}  // namespace engine
