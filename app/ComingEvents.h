#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player waits for, read from the save store: the sale's sold-out time, the research's
// end, and the end of the hired shop staff's and lab assistant's work. The footer under the tab
// bar shows them, soonest first.
struct ComingEvent {
    enum class Kind { kSaleSoldOut, kResearchEnds, kStaffLeaves, kAssistantLeaves };
    Kind kind;
    // When it comes; none once it has come and waits for the player (a sold-out sale not yet
    // collected, a research not yet received).
    std::optional<int64_t> at;

    bool operator==(const ComingEvent&) const = default;
};

namespace ComingEvents {

// The events at `now`: the ones that wait for the player first, then the rest by time (the
// projected ends, a hired worker's whole saving included, so a time stays put while the clock
// runs). A worker whose time is over is not listed.
std::vector<ComingEvent> at(int64_t now);

// How the footer says one event at `now`, in the run's language: "完売 14:06", "研究完了！".
// The clock time is local, rounded up to the minute, and names the day when it is not today.
std::string describe(const ComingEvent& event, int64_t now);

// What the footer says while nothing is under way.
std::string nothingUnderWay();

}  // namespace ComingEvents
