#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Sprite;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace engine

// The frame the help and objective screens share: the shop front of the current shop level
// stretched to the screen under a white veil, a title bar at the top edge and a back button
// inside the bar at its left.
namespace ListScreenFrame {

inline constexpr int kOverlayButtonPriority = -130;
inline const char* const kButtonSound = "SE_Button_1.mp3";

// The shop front for the shop level (kind 1), stretched to the screen.
void addShopFront(engine::Node* layer, int tag);
// The shop front and the white veil over it.
void addBackground(engine::Layer* layer, int backTag, int veilTag);
// The title bar centred at the top edge; null when its picture is missing.
engine::Sprite* addHeader(engine::Layer* layer, const std::string& frame, int tag);
// The back button (pressed and disabled looks tinted) at the left inside the header.
void addBackButton(engine::Layer* layer, const engine::Sprite* header, std::function<void()> onBack, int tag);
// Height of the title bar, 0 without one.
float headerHeight(const engine::Sprite* header);
// The vertical list filled from the top, between the advertising band and the title bar, with
// `source` and `delegate` answering for it; null when it cannot be built.
engine::TableView* addList(engine::Layer* layer, engine::TableViewDataSource* source,
                           engine::TableViewDelegate* delegate, const engine::Sprite* header, int touchPriority,
                           int tag);

}  // namespace ListScreenFrame
