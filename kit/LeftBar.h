#pragma once

#include <string>

namespace engine {
class Node;
class ProgressBar;
}  // namespace engine

// A bar that grows from the left edge to the right, laid over `holder` so that their lower
// left corners meet, added as the holder's child under `tag`. Null when the picture is missing.
engine::ProgressBar* addLeftBar(engine::Node* holder, const std::string& frameName, float percent, int tag);
