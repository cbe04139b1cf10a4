#pragma once

#include <optional>

#include "autoplay/Move.h"
#include "autoplay/Screen.h"
#include "autoplay/Task.h"

// Answers whatever covers the game and takes the touches, before any task goes on:
// - the tutorial's balloon: its highlighted button is pressed, or, on a balloon that asks for a
//   tap anywhere, a point that is on no button;
// - the tutorial's blocker without a balloon: a few frames, for the next balloon to come;
// - presents and the sale's result: closed by a touch, which books what they give;
// - a dialog that is the task's business: as the task says; any other dialog: declined.
// Nothing when nothing covers the game. A dialog it does not know is a fault to report.
class DialogHandler {
public:
    struct Answer {
        Move move;
        bool tutorial = false;  // a step of the tutorial was followed
        bool unknown = false;   // nothing known covers the game: the autoplayer is stuck
    };

    std::optional<Answer> answer(const Screen& s, Task* task) const;

    // Frames after a balloon is tapped: long enough for the next balloon of a series.
    static constexpr int kBalloonFrames = 8;
};
