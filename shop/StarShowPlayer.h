#pragma once

namespace engine {
class Node;
}

// The stars of a new sale's rating: they appear in a row under the level sign, middle first,
// then fly into the sale timer and vanish (timings from StarShow).
namespace StarShowPlayer {

inline constexpr const char* kAppearSound = "SE_Button_5.mp3";
inline constexpr const char* kLandSound = "SE_Star.mp3";

// Shows `n` stars (1..5) on the shop floor; other counts show nothing.
void play(engine::Node& floor, int n);
// Runs the appearance and flight of the star child `tag`, of order `order` in a row of n.
void flyStar(engine::Node& floor, int tag, int order, int n);

}  // namespace StarShowPlayer
