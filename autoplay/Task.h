#pragma once

#include <optional>
#include <string>

#include "autoplay/Move.h"
#include "autoplay/Screen.h"

// One thing the autoplayer sets out to do (collect the sale, sell a set, order a research...):
// from whatever the screen shows, the next move towards it, until it is done or cannot be done
// now. Dialogs that open on the way are answered by the task when they are its own business.
class Task {
public:
    virtual ~Task() = default;
    // What it does, for traces and reports ("collect the sale").
    virtual std::string name() const = 0;
    // The kind of play it is, for the summary of where the time went.
    virtual std::string purpose() const = 0;
    virtual Move next(const Screen& s) = 0;
    // The answer to the dialog on top (the screen's overlay), when the task has one.
    virtual std::optional<Move> answer(const Screen& s) { return std::nullopt; }
};
