#pragma once

#include <vector>

#include "engine/core/Geometry.h"

// Where the tutorial's pointing hand stands by the control it points at: its fingertip a little
// inside the control, its hand outside it, on the side asked for (below, pointing up, or above,
// pointing down) unless the hand would cover another control or leave the room it may use; then
// on that side with the tip half-way in, then the other side, then left or right. Where every
// place covers something, the one that covers least.
namespace PointerPlacement {

struct Place {
    engine::Point centre;  // of the hand's picture
    float rotation = 0;    // clockwise degrees from pointing up
    engine::Point tip;     // the fingertip
    engine::Rect box;      // the picture's box
};

// How deep the fingertip goes into the control at first (or a third of its size, if smaller).
inline constexpr float kTipDepth = 8;

// `hand`: the picture's size pointing up, its fingertip at its top centre. `others`: the boxes
// of the other controls. `room`: where the hand may stand.
Place choose(const engine::Rect& control, engine::Size hand, bool below, const std::vector<engine::Rect>& others,
             const engine::Rect& room);
// Every place that covers no other control and stays in the room, best first (the first is
// choose's); where there is none, choose's place alone.
std::vector<Place> candidates(const engine::Rect& control, engine::Size hand, bool below,
                              const std::vector<engine::Rect>& others, const engine::Rect& room);

}  // namespace PointerPlacement
