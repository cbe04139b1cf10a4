#pragma once

namespace engine {
class Node;
class MenuItem;
}  // namespace engine

// The tutorial's marks on a control it has just opened: a "new" badge at the control's side and
// its key picture fading away.
namespace TutorialBadges {

// The badge's kind of "new" effect, played for ever.
inline constexpr int kBadgeType = 6;
// Half its picture's size: a mark beside the control, not a cover over it.
inline constexpr float kBadgeScale = 0.5f;
inline constexpr float kKeyFadeSeconds = 1.0f;

// A "new" badge on `screen` just outside a corner or an edge of `control`, where it covers the
// least of the screen's texts and controls (and stays between the top bar and the tab bar),
// tagged (and in z) `tag`.
void add(engine::Node& screen, const engine::Node* control, int tag);
// Every badge of `screen` tagged `tag` goes.
void removeAll(engine::Node& screen, int tag);
// The key picture fades out and then hides; nothing when it is not shown.
void fadeKey(engine::Node* key);
// The control opens: it is enabled, its key fades and a badge tagged `tag` comes over it.
// Nothing when the control is not there.
void open(engine::Node& screen, engine::MenuItem* control, engine::Node* key, int tag);

}  // namespace TutorialBadges
