#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// What a tab screen or list may ask of the game shell that holds it, without knowing the
// shell's class: the shell implements this and the screens find it among their ancestors.
class GameShell {
public:
    // The tabs of the tab bar.
    enum class TabKind { kShop, kLab, kRecipeBook, kRewards };

    // The heights in points of the top bar and of the tab bar, which the tab screens keep clear.
    static constexpr float kTopBarHeight = 44;
    static constexpr float kTabBarHeight = 60;

    virtual ~GameShell() = default;
    // Shows or hides the top bar's counters (by `gauge`) and the task button (by `task`).
    virtual void setVisibleGauge(bool gauge, bool task) = 0;
    // Opens the task menu.
    virtual void createCatalogLayer() = 0;
    // Opens `tab` as its button does.
    virtual void switchTab(TabKind tab) = 0;
    // Where the button of `tab` stands on the screen; false when it is not there.
    virtual bool tabButtonPosition(TabKind tab, engine::Point& at) const = 0;
    // Where the top bar's task button (the objectives' "目録") stands; false when it is not there.
    virtual bool taskButtonPosition(engine::Point& at) const = 0;

    // The nearest ancestor of `node` (or `node` itself) that is a game shell; null when none is.
    static GameShell* enclosing(engine::Node* node);
};
