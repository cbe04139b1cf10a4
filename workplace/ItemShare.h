#pragma once

#include <string>

// Sharing an item's picture: the picture alone (the item's own, or the question mark of its
// lock type while it is not owned) on an opaque white canvas of its own size, saved as a PNG
// for the share call.
namespace ItemShare {

// The file name in the game's data folder.
inline constexpr const char* kFileName = "screenshot.png";

// The full path of the shared picture: the game's data folder (the working folder when none is
// set) and kFileName.
std::string picturePath();
// The picture's frame name for item `no`.
std::string pictureName(int no, bool possessed, int lockType);
// Renders the picture of `no` and saves it at `path`; false (nothing to share) when the
// picture is missing or cannot be written.
bool savePicture(int no, bool possessed, int lockType, const std::string& path);

}  // namespace ItemShare
