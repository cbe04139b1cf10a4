#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

// A badge on a tab whose screen has news the player has not looked at: the shop's while its
// sale is sold out, the lab's while its research is over, from the moment it happened on
// another tab until the player opens that tab. Kept in memory: a restart shows it again.
class TabBadges {
public:
    // A tab's news: while it is there, the time it came (the same time for the same news).
    using News = std::function<std::optional<int64_t>(int64_t now)>;
    struct Watch {
        int screen;  // the tab's screen tag
        int button;  // its button's tag in the tab menu
        News news;
    };
    static constexpr int kBadgeTag = 90;

    explicit TabBadges(std::vector<Watch> watches);
    // The shop's sold-out sale and the lab's finished research.
    static std::vector<Watch> gameWatches();

    // Once a frame: badges on the buttons of `tabMenu` for news not seen; the news of the
    // screen shown (`openScreen`) counts as seen.
    void update(engine::Node& tabMenu, int openScreen, int64_t now);

private:
    struct State {
        Watch watch;
        std::optional<int64_t> seen;
    };
    std::vector<State> states_;
};
