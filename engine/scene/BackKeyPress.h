#pragma once

namespace engine {

class Layer;
class Node;

// How the back key acts as the finger would, so that it never goes where a tap could not: a
// tutorial's blocker or a veil over the screen stops it as it stops a tap, and a button the
// tutorial's balloon lays over the control takes it as it takes a tap.
namespace BackKeyPress {

// Taps `control` at its centre when that tap would end on a button (the control itself, or one
// laid over it) and not on a veil, a blocker or a balloon that takes any tap. False when nothing
// was tapped: the control is gone, hidden or covered, or a finger is already down.
bool pressLikeATap(const Node& control);
// Whether a tap at the centre of `layer` would come to the layer before any handler outside it,
// that is whether a tap anywhere would reach a layer that closes on one.
bool reachesFirst(const Layer& layer);

}  // namespace BackKeyPress

}  // namespace engine
