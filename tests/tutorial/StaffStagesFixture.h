#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/tutorial/OpeningFixture.h"

class StoreLayer;
class StudyLayer;

// A game past the opening, prepared at the milestone of a later stage, played as a player who
// follows the balloons does: the stage's arming comes through the game itself (an investment
// made on the investment screen, a recipe written through the store's setter), and every
// balloon, dialog pointer and present pointer is answered as it asks.
class StaffStagesFixture : public OpeningFixture {
protected:
    void SetUp() override;

    // The milestone of the staff stage: the shop extension at level 2, its investment opened,
    // and exactly the money for level 3.
    void prepareShopExtension(int level);
    // Writes `state` (0 not armed, 2 finished) for each of `stages`.
    static void setStates(const std::vector<int>& stages, int state);
    // From the shop floor, by hand: the investment screen, the shop extension, yes.
    void investInShopExtension();

    // Answers the balloon on screen or, when a present dialog shows its own pointer, that
    // pointer; returns the texts seen, until `done` holds.
    std::vector<std::string> follow(const std::function<bool()>& done, int limit = 400);
    // Taps a tab of the shell.
    void openTab(int kind);

    StudyLayer* labTab() const;
    static int state(int stage);
    static bool finished(int stage) { return state(stage) == 2; }

private:
    bool answerPresentPointer();
};
