#pragma once

namespace engine {
class Node;
}

// The tab that holds the investment and hiring screens: the shop tab, or the lab tab for the
// same screens in lab mode. The screens find it among their ancestors and ask it for another
// screen, so they need not know which tab they are in.
class ChildScreenHost {
public:
    // The screens both tabs hold, by the shop tab's codes; the lab tab answers the same codes.
    enum Screen {
        kScreenMain = 3,
        kScreenInvest = 4,
        kScreenEmployee = 5,
    };

    virtual ~ChildScreenHost() = default;
    // Builds the screen of `code`, replacing one of its kind; false (and nothing changes) when it
    // cannot be built. The asking screen removes itself afterwards.
    virtual bool createNextLayer(int code) = 0;
    // Reloads the tab's background for the current levels; the lab's does not change.
    virtual void changeBackImage() {}

    // The nearest ancestor of `node` (or `node` itself) that is such a tab; null when none is.
    static ChildScreenHost* enclosing(engine::Node* node);
};
