#pragma once

namespace engine {
class Node;
}

// The lab's one-button notices, on the main game scene's confirmation window.
namespace LabNotices {

// The player holds fewer coins than the chosen action costs.
void coinsShort(engine::Node* target);
// A stored research named no item of the catalogue and was dropped.
void researchLost(engine::Node* target);
// The item's picture could not be saved for sharing.
void shareFailed(engine::Node* target);

}  // namespace LabNotices
