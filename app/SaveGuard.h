#pragma once

#include <cstdint>
#include <functional>

// Keeps the player told when the game cannot save. A commit of the save store that fails
// pauses the game and puts up the notice until a retry gets everything waiting onto the disk
// (or the player quits); a start on a disk without room enough to play says so before the
// title instead of showing screens built from writes that never happened.
namespace SaveGuard {

// What the save file and its journal can grow to while the game runs.
inline constexpr int64_t kRoomToPlay = 512 * 1024;

// Shows the notice whenever a commit of the installed store fails.
void install();
// Runs `start` (which opens the title) now when the disk has room to play; else shows the
// notice on an empty scene, and its retry runs `start` once there is room.
void startWhenThereIsRoom(std::function<void()> start);
// Whether the notice holds the game (it stays paused, whatever the lifecycle asks).
bool isHolding();

}  // namespace SaveGuard
