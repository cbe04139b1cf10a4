#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "drive/ControlList.h"

// The random events of a soak, drawn from one seeded source so that a seed replays its run.
// Most events press a control that is on the screen and enabled right now; the rest are
// touches and short drags anywhere, the back key, the app going to the background and back,
// jumps of the wall clock, and the activity's reward and tweet callbacks.
class EventMix {
public:
    using Control = ScreenControl;
    struct Event {
        std::string kind;    // for the statistics: "control", "touch", "drag", ...
        std::string script;  // the script lines that perform it
        double seconds = 0;  // how far the wall clock moves while it runs
    };

    explicit EventMix(unsigned long long seed) : random_(seed) {}
    Event next(const std::vector<Control>& controls);
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // Picks a control: one that appeared lately (a dialog's buttons, the list after a screen
    // opened) weighs more than one that is always there (the tab bar), and the last one pressed
    // is often pressed again (five taps fill the stand), so that random play gets through
    // whole sales.
    const Control& pick(const std::vector<Control>& controls);
    static std::string keyOf(const Control& c);

    std::mt19937_64 random_;
    std::map<std::string, int> age_;  // how many picks each control has been on the screen
    std::string last_;
};
