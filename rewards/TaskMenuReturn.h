#pragma once

namespace engine {
class Node;
}

// The help and objective lists go back to the game shell's task menu when they close.
namespace TaskMenuReturn {
// Opens the task menu of `shell` when it is the game shell; otherwise does nothing.
void reopenTaskMenu(engine::Node* shell);
}  // namespace TaskMenuReturn
