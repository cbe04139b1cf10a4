/*
 * Keeps up to three pictures as children of the button and shows one at a time according to the
 * enabled and selected flags. Pictures enter and leave their slots through replace, after which
 * updateLook must run to set size, tint and visibility. normalColor_ and normalTinted_ remember
 * the normal picture's own colour while it stands in for a look that was not given.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                           const Ptr<Node>& disabled, Callback callback)
{
    return makeObject<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(const Ptr<Node>& normal, const Ptr<Node>& selected, const Ptr<Node>& disabled,
                          Callback callback)
{
    if (!normal) return false;
    if (!MenuItem::init(std::move(callback))) return false;
    replace(normal_, normal);
    replace(selected_, selected);
    replace(disabled_, disabled);
    updateLook();
    return true;
}

std::string MenuItemSprite::describe() const
{
    return normal_ ? normal_->describe() : "";
}

void MenuItemSprite::replace(Ptr<Node>& slot, const Ptr<Node>& image)
{
    // Setting the same picture again must not detach it, as that would stop its actions and
    // timers.
    if (slot == image) return;
    if (slot) {
        // The outgoing picture gets its own colour back, since the caller may use it elsewhere.
        // Clearing the flag lets updateLook save the new picture's colour.
        if (slot == normal_ && normalTinted_) {
            slot->setColor(normalColor_);
            normalTinted_ = false;
        }
        removeChild(slot.get());
    }
    slot = image;
    if (!image) return;
    // Puts the picture's lower-left corner on the item's, so the picture covers the area that is
    // tested for touches.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    // addChild ignores a node that still has a parent, so it is detached first; false keeps its
    // actions and timers going.
    if (image->parent()) image->removeFromParent(false);
    addChild(image);
}

void MenuItemSprite::setNormalImage(const Ptr<Node>& image)
{
    if (!image) return;
    replace(normal_, image);
    setContentSize(image->contentSize());
    updateLook();
}

void MenuItemSprite::setSelectedImage(const Ptr<Node>& image)
{
    replace(selected_, image);
    updateLook();
}

void MenuItemSprite::setDisabledImage(const Ptr<Node>& image)
{
    replace(disabled_, image);
    updateLook();
}

Node* MenuItemSprite::shownImage() const
{
    // Disabled takes precedence over selected: an item that is both never shows the selected
    // picture.
    if (!isEnabled()) return disabled_ ? disabled_.get() : normal_.get();
    if (isSelected() && selected_) return selected_.get();
    return normal_.get();
}

void MenuItemSprite::updateLook()
{
    if (!normal_) return;
    setContentSize(normal_->contentSize());
    Node* shown = shownImage();
    // The normal picture stands in, tinted, for a pressed or disabled look that was not given.
    bool tint = shown == normal_.get() && (!isEnabled() || isSelected());
    // The colour is saved only on the change to tinted. Saving it again while tinted would record
    // kPressedTint as the picture's own colour.
    if (tint && !normalTinted_) {
        normalColor_ = normal_->color();
        normal_->setColor(kPressedTint);
        normalTinted_ = true;
    } else if (!tint && normalTinted_) {
        normal_->setColor(normalColor_);
        normalTinted_ = false;
    }
    normal_->setVisible(shown == normal_.get());
    if (selected_) selected_->setVisible(shown == selected_.get());
    if (disabled_) disabled_->setVisible(shown == disabled_.get());
}

}  // namespace engine
