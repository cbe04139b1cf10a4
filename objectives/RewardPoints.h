#pragma once

#include <functional>

// What becomes of the reward points the activity reports from an offer wall. They are added to
// the money (and to the total sales) at once, wherever the game is. With the main scene up,
// each delivery is also counted once for the daily objectives 1/60 s later, through the count
// hook; one that arrives while the main scene is still loading is counted once loading (and
// with it today's reset) is over. Deliveries waiting for their count are kept in the save
// store, so that a kill in between loses none: the next main scene counts them.
namespace RewardPoints {

inline constexpr float kCountDelaySeconds = 1.0f / 60.0f;
// How often a count that waits for the loading to end is tried again.
inline constexpr float kRetrySeconds = 0.5f;
// More deliveries than can ever wait for their count: they are counted a frame after they
// arrive (or once the loading is over), and no offer wall delivers this many in between. A
// stored number above it is not the game's own and is cut down to it at start.
inline constexpr int kMostWaitingDeliveries = 1000;
inline constexpr const char* kCountTimerKey = "updateGaugeMoney";

// Takes the activity's reward-point callbacks. `countDeliveries` shows the stored money and
// counts that many deliveries for the objectives (the main scene's updateGaugeMoney).
void install(std::function<void(int deliveries)> countDeliveries);
// The reward-point handler: zero and negative counts add nothing and count nothing.
void addRewardPoint(int points);
// Counts the deliveries a killed run left uncounted (a stored number beyond what can have been
// delivered repaired first, with a line in the log); the main scene calls it when it is built.
void resumePendingCounts();

}  // namespace RewardPoints
