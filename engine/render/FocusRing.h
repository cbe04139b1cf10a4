#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Canvas;

// Draws the keyboard's focus as a frame just outside the focused control's box (a dark edge
// around a bright one, seen on light and dark screens alike), so it never covers the control's
// own picture or label.
void drawFocusRing(Canvas& canvas, const Rect& box);

// Draws the director's focus ring, if it is shown, over the frame just drawn.
void drawDirectorFocusRing(Canvas& canvas);

// The world rectangle a focus ring around `box` covers.
Rect focusRingExtent(const Rect& box);

}  // namespace engine
