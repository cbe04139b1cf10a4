#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Tells the player, through the bridge, when something they wait for is over: the sale on the
// counter, a hired staff member's working time (the lab adds its research and assistant). An
// event is raised once, when the clock passes its end while the game runs, whichever tab is
// open; one that was already over when first seen (it ended while the game was closed) is not
// raised. In the background the frame loop stands still, so the events still to come are handed
// to the activity with their delays, and taken back when the game returns. Nothing is raised
// while the player looks at the game (it is active) or has turned notifications off.
class WaitedEvents {
public:
    struct Source {
        int kind = 0;      // NativeInterface::kEvent...
        const char* text;  // what the notification says, in Japanese: shown in the language of the moment
        // When the awaited event ends, asked at `now`; nothing while none is under way.
        std::function<std::optional<int64_t>(int64_t now)> end;
    };

    explicit WaitedEvents(std::vector<Source> sources);

    // The game's own events, over the save store (the sale and the shop staff).
    static WaitedEvents& shared();
    // Forgets what the shared watch has seen (a restart of the game).
    static void resetShared();
    static std::vector<Source> gameSources();

    // Once a frame while the game runs.
    void update(int64_t now);
    void enterBackground(int64_t now);
    void enterForeground();
    // Whether the game is active (its window focused); an end seen then is not raised.
    void setLookedAt(bool lookedAt) { lookedAt_ = lookedAt; }
    bool isLookedAt() const { return lookedAt_; }
    // Whether the shell has started watching (it updates the watch every frame).
    bool isWatching() const { return watching_; }

private:
    std::vector<Source> sources_;
    // The end each source is awaited at, once it was seen still to come.
    std::vector<std::optional<int64_t>> awaited_;
    bool watching_ = false;    // updated at least once: the shell is up
    bool handedOver_ = false;  // the events to come are with the activity
    bool lookedAt_ = true;     // the game is active: its window has the focus
};
