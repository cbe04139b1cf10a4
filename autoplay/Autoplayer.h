#pragma once

#include <deque>
#include <memory>
#include <string>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/DialogHandler.h"
#include "autoplay/GameBook.h"
#include "autoplay/GameLink.h"
#include "autoplay/Memory.h"
#include "autoplay/PlayLog.h"
#include "autoplay/Strategy.h"
#include "autoplay/VisitClock.h"

// Plays a new game from its first start on a fresh save, visit after visit, until every recipe
// is owned and the shop is as large as it gets (or the play time runs out): at each step it
// looks at the game, answers what covers it (the tutorial first), and otherwise makes the next
// move of its policy's task; when nothing is left to do it moves the clock to what ends next,
// or, when that is beyond its patience, leaves until the next visit, on which it starts the
// game again. A run that stops moving is stuck: it stops with a report of where.
class Autoplayer {
public:
    enum class Outcome { Finished, OutOfTime, Stuck, GameFailed };

    struct Result {
        Outcome outcome = Outcome::GameFailed;
        std::string why;
    };

    Autoplayer(const AutoplayOptions& options, const GameBook& book, std::string savePath);
    Result run();
    const PlayLog& log() const { return log_; }

    // Moves in a row without any change on the screen or in the save before the run counts as stuck.
    static constexpr int kStuckMoves = 300;
    // Moves on one visit before the run counts as going round in circles.
    static constexpr int kMovesPerVisit = 5000;
    // The longest visit, whatever is about to end.
    static constexpr double kLongestVisit = 15 * 60;

private:
    // The next move, or nothing when the step only changed the autoplayer's own state.
    std::optional<Move> decide(const Screen& s);
    std::optional<Move> idle(const Screen& s);
    bool perform(const Move& m, const std::string& purpose);
    bool finished(const Screen& s) const;
    void trace(const std::string& line);
    Result stuck(const Screen& s, const std::string& why);
    bool progressed(const Screen& s);

    const AutoplayOptions& options_;
    const GameBook& book_;
    std::string savePath_;
    VisitClock visits_;
    Memory memory_;
    Strategy strategy_;
    DialogHandler dialogs_;
    PlayLog log_;
    GameLink link_;

    std::unique_ptr<Task> task_;
    std::string taskName_;  // the task's name when it was offered
    long long visit_ = 1;   // visits made, from 1
    long long slot_ = 0;    // the visit's place in the schedule
    double visitStarted_ = 0;
    int tutorialWait_ = 0;     // frames since the tutorial's last balloon while its stage runs
    bool leaveVisit_ = false;  // set when the visit ends
    int stillMoves_ = 0;
    int visitMoves_ = 0;
    std::string lastFingerprint_;
    std::string lastWhy_;             // what the last move was for
    std::deque<std::string> recent_;  // the last moves, for the stuck report
};
