#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/support/GameSession.h"

class AlertLayer;
class GameLayer;
class StoreLayer;
namespace engine {
class Node;
}

// The real game from a fresh save, played the way a new player follows the tutorial: the
// highlighted control of a balloon is tapped, a tap-anywhere balloon is touched anywhere, and
// nothing else is touched unless a test says so.
class OpeningFixture : public GameSession {
protected:
    // Frames between two answers; the wait for the next balloon is made of these.
    static constexpr int kFramesBetween = 6;

    void SetUp() override;

    AlertLayer* balloon() const;
    GameLayer* shell() const;
    StoreLayer* storeTab() const;
    // Item `item` of menu `menu` on `screen`, or null.
    static engine::Node* inMenu(engine::Node* screen, int menu, int item);
    // Touches the centre of `node` and runs a frame; false when it is not there.
    bool touch(const engine::Node* node);
    bool hasBlocker() const;
    std::string balloonText() const;
    // The centre of the balloon's highlighted control; false for a tap-anywhere balloon.
    bool highlighted(engine::Point& at) const;
    // Answers the balloon on screen as it asks and returns its text (empty for a pointer); false
    // when no balloon shows.
    bool answer(std::string* text = nullptr);
    // Answers every balloon that comes, with frames between them, until `done` holds, and
    // returns the texts in the order they showed. Fails the test when `done` does not come
    // within `limit` rounds.
    std::vector<std::string> followUntil(const std::function<bool()>& done, int limit = 400);
    // Touches the pointer of an open tutorial coin present; false when none shows.
    bool answerGiftPointer();
    // What followUntil records for a coin present's pointer.
    static constexpr const char* kGiftPointer = "<coin present>";
    // Touches an open recipe present anywhere, which takes it; false when none shows.
    bool takeRecipePresent();
    // What followUntil records for a recipe present taken.
    static constexpr const char* kRecipePresent = "<recipe present>";
    // Restarts the game (a kill) and plays through the title and the loading again.
    void restartGame();
    int64_t now() const;

    static bool done(int step);
};
