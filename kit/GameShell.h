#pragma once

namespace engine {
class Node;
}

// What a tab screen or list may ask of the game shell that holds it, without knowing the
// shell's class: the shell implements this and the screens find it among their ancestors.
class GameShell {
public:
    virtual ~GameShell() = default;
    // Shows or hides the top bar's counters (by `gauge`) and the task button (by `task`).
    virtual void setVisibleGauge(bool gauge, bool task) = 0;
    // Opens the task menu.
    virtual void createCatalogLayer() = 0;

    // The nearest ancestor of `node` (or `node` itself) that is a game shell; null when none is.
    static GameShell* enclosing(engine::Node* node);
};
