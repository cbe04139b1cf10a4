/*
 * Turns one random roll into a short script for the game, together with the clock time that script
 * takes. next() chooses the kind of event and, for a press, hands the controls on the screen to
 * pick(), which weighs them by how many picks they have been there. The ages and the last pressed
 * key carry over from one pick to the next, so earlier presses shape later ones; the other kinds
 * of event leave both alone.
 */
#include "soak/EventMix.h"

#include <algorithm>
#include <sstream>

namespace {
constexpr int kWidth = 320, kHeight = 480;
constexpr double kFrame = 1.0 / 24;
// Frames run after each event so that animations and dialogs move on.
constexpr int kSettleFrames = 2;

std::string frames(int n)
{
    return "frames " + std::to_string(n) + "\n";
}
}  // namespace

// Position and description together identify a control, so one that moves or changes its
// description counts as new.
std::string EventMix::keyOf(const Control& c)
{
    std::ostringstream s;
    s << c.x << ' ' << c.y << ' ' << c.description;
    return s.str();
}

// The list must not be empty, since the weighted draw has to name an element. The result refers
// into the caller's list and lives no longer than that.
const EventMix::Control& EventMix::pick(const std::vector<Control>& controls)
{
    constexpr int kNewWeight = 12, kWeightLostPerPick = 3;
    // A press that changed nothing on the screen (a tile that fills the stand, a counter) is
    // likely to be pressed again.
    constexpr int kRepeatPercent = 20, kRepeatUnchangedPercent = 65;
    std::map<std::string, int> ages;
    std::vector<std::string> keys;
    for (const Control& c : controls) {
        keys.push_back(keyOf(c));
        auto it = age_.find(keys.back());
        ages[keys.back()] = it == age_.end() ? 0 : it->second + 1;
    }
    // Equal sizes and no age of 0 mean the same keys as at the last pick: a key that came would
    // have age 0, and one that merely went would make the sizes differ.
    const bool unchanged =
        ages.size() == age_.size() && std::all_of(ages.begin(), ages.end(), [](const auto& a) { return a.second > 0; });
    // Keys that left the screen are dropped here, so a control that comes back starts again at age
    // 0.
    age_ = ages;
    const Control* chosen = nullptr;
    if (uniform(0, 99) < (unchanged ? kRepeatUnchangedPercent : kRepeatPercent))
        for (size_t i = 0; i < keys.size() && !chosen; ++i)
            if (keys[i] == last_) chosen = &controls[i];
    // Also reached when a repeat was drawn but the last control is gone, or nothing has been
    // pressed yet.
    if (!chosen) {
        std::vector<int> weights;
        // Ages 0, 1, 2 and 3 weigh 12, 9, 6 and 3; from age 4 on, the floor of 1 keeps a control
        // in the draw.
        for (const std::string& k : keys) weights.push_back(std::max(1, kNewWeight - kWeightLostPerPick * ages[k]));
        std::discrete_distribution<size_t> d(weights.begin(), weights.end());
        chosen = &controls[d(random_)];
    }
    last_ = keyOf(*chosen);
    return *chosen;
}

EventMix::Event EventMix::next(const std::vector<Control>& controls)
{
    Event e;
    const int roll = uniform(0, 99);
    auto point = [this] { return std::to_string(uniform(0, kWidth)) + " " + std::to_string(uniform(0, kHeight)); };
    // With no control on the screen, rolls below 70 fall through to the free touch, which then
    // takes 80 rolls in 100.
    if (roll < 70 && !controls.empty()) {
        const Control& c = pick(controls);
        e.kind = "control";
        std::ostringstream s;
        s << "touch " << c.x << ' ' << c.y << '\n';
        e.script = s.str();
    } else if (roll < 80) {
        e.kind = "touch";
        e.script = "touch " + point() + "\n";
    } else if (roll < 85) {
        e.kind = "drag";
        const int x = uniform(20, kWidth - 20), y = uniform(60, kHeight - 60);
        // The end may lie off the screen: from x = 20, dx = -40 ends the drag at -20.
        const int dx = uniform(-40, 40), dy = uniform(-120, 120);
        e.script = "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " +
                   std::to_string(y + dy) + " " + std::to_string(uniform(2, 12)) + "\n";
    } else if (roll < 86) {
        e.kind = "wheel";
        // Mostly a notch or a few either way, sometimes a touchpad's fraction.
        const int notches = uniform(-4, 4);
        e.script = "wheel " + point() + " " + (uniform(0, 3) ? std::to_string(notches) : "0.25") + "\n";
    } else if (roll < 89) {
        e.kind = "back";
        e.script = "key back\n";
    } else if (roll < 91) {
        e.kind = "background";
        const int away = uniform(1, 48);
        e.script = "background\n" + frames(away) + "foreground\n";
        e.seconds += away * kFrame;
    } else if (roll < 95) {
        e.kind = "clock";
        // Mostly minutes, sometimes hours or a day, so that sales, research and days end.
        const int kind = uniform(0, 9);
        // Six jumps in ten last up to 10 minutes, three up to 4 hours, and one from about 5.5 to
        // 25 hours.
        const int seconds = kind < 6 ? uniform(5, 600) : kind < 9 ? uniform(600, 4 * 3600) : uniform(20000, 90000);
        e.script = "sleep " + std::to_string(seconds) + "\n";
        e.seconds += seconds;
    } else if (roll < 97) {
        e.kind = "reward";
        e.script = "reward " + std::to_string(uniform(1, 1000)) + "\n";
    } else if (roll < 98) {
        e.kind = "tweet";
        e.script = uniform(0, 1) ? "tweet ok\n" : "tweet failed\n";
    } else {
        e.kind = "wait";
        const int n = uniform(24, 120);
        e.script = frames(n);
        e.seconds += n * kFrame;
    }
    e.script += frames(kSettleFrames);
    e.seconds += kSettleFrames * kFrame;
    return e;
}
