/*
 * Builds a picture button from names: each name is resolved to a sprite, and the sprites go to
 * MenuItemSprite::init, which does the rest.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback)
{
    return makeObject<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

Ptr<Node> MenuItemImage::pictureNamed(const std::string& name)
{
    if (name.empty()) return nullptr;
    // The cache is asked first, so a loaded frame wins over a picture file of the same name.
    if (const SpriteFrame* frame = SpriteFrameCache::shared().findFrame(name)) return Sprite::createWithFrame(*frame);
    return Sprite::create(name);
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback)
{
    Ptr<Node> n = pictureNamed(normal);
    // Only the normal picture is required; a null for either of the others is passed on and leaves
    // that slot empty.
    if (!n) return false;
    return MenuItemSprite::init(n, pictureNamed(selected), pictureNamed(disabled), std::move(callback));
}

}  // namespace engine
