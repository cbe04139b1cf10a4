#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// The controls a tutorial balloon and its pointer keep clear of: the buttons the main scene shows
// (the game's screens and the dialogs over them), without the balloons' own copies of the
// controls they point at.
namespace GuideControls {

// The boxes of those buttons on `host`, the main scene, and on `owner`, the screen the balloon
// speaks for, when that screen is still being built and not yet on the scene.
std::vector<engine::Rect> onTop(const engine::Node& host, const engine::Node* owner);
// The boxes of the game shell's own buttons that show on `host`: the top bar's task button and
// the tab bar's tabs, which every balloon leaves in sight.
std::vector<engine::Rect> shellButtons(const engine::Node& host);
// The box of the top bar's task button; none when it does not show.
std::optional<engine::Rect> taskButton(const engine::Node& host);
// The smallest of `boxes` that holds `point`; none when none does.
std::optional<engine::Rect> boxAt(const std::vector<engine::Rect>& boxes, engine::Point point);
// The box of the button on top at `point`, shown but perhaps not yet enabled (a step enables
// its control only when it comes); none when no button is there.
std::optional<engine::Rect> buttonAt(const engine::Node& host, const engine::Node* owner, engine::Point point);

}  // namespace GuideControls
