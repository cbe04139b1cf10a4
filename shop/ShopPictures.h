#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

// Small helpers the shop's screens share to make their pictures and buttons.
namespace ShopPictures {

// `format` with one or two integers (picture names such as "shop_lv_%d.png").
std::string numbered(const char* format, int a);
std::string numbered(const char* format, int a, int b);
// A sprite of a sheet frame; null (and reported once) when the frame is missing.
engine::Ptr<engine::Sprite> sprite(const std::string& frame);
// A button whose pressed and disabled looks are its own picture, tinted.
engine::Ptr<engine::MenuItemSprite> button(const std::string& frame, engine::MenuItem::Callback callback);
// Centres `sprite` in a window of `win` and stretches it to cover the window.
void fillWindow(engine::Sprite* sprite, engine::Size win);
// The menu item `tag` inside the menu `menuTag` of `screen`; null when either is absent.
engine::MenuItemSprite* menuItem(const engine::Node& screen, int menuTag, int tag);

}  // namespace ShopPictures
