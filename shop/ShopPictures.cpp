/*
 * Builds picture names and turns them into sprites and buttons, and finds and stretches what was
 * built.
 */
#include "shop/ShopPictures.h"

#include <cstdio>

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace ShopPictures {

// The format must take exactly one int; names over 63 characters are cut.
std::string numbered(const char* format, int a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

std::string numbered(const char* format, int a, int b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

engine::Ptr<engine::Sprite> sprite(const std::string& frame)
{
    return engine::Sprite::createWithFrameName(frame);
}

engine::Ptr<engine::MenuItemSprite> button(const std::string& frame, engine::MenuItem::Callback callback)
{
    return engine::MenuItemImage::create(frame, "", "", std::move(callback));
}

void fillWindow(engine::Sprite* s, engine::Size win)
{
    const engine::Size size = s->contentSize();
    s->setPosition(win.width / 2, win.height / 2);
    // An empty picture keeps its scale, as the division would fail. The axes scale separately, so
    // proportions may change.
    if (size.width > 0 && size.height > 0) {
        s->setScaleX(win.width / size.width);
        s->setScaleY(win.height / size.height);
    }
}

engine::MenuItemSprite* menuItem(const engine::Node& screen, int menuTag, int tag)
{
    engine::Node* menu = screen.getChildByTag(menuTag);
    // An item of another type also gives null.
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

}  // namespace ShopPictures
