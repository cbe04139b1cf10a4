#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// The strip under the tab bar where a phone shows its banner advertisement. Without a banner it
// tells the player what comes next (ComingEvents): the sale's sold-out time, the research's end,
// the staff's and the assistant's end of work, soonest first, up to two rows of two. It is rebuilt
// only when what it says changes, so a still screen stays still.
class FooterBand : public engine::Node {
public:
    static constexpr int kTagBack = 1;
    // The texts' labels, in reading order, from this tag on.
    static constexpr int kTagFirstText = 10;

    static engine::Ptr<FooterBand> create(engine::Size size);
    bool init(engine::Size size);
    std::string kind() const override { return "FooterBand"; }

    // Says what is under way at `now` (once a frame from the shell).
    void refresh(int64_t now);
    // What it says now, in reading order.
    const std::vector<std::string>& texts() const { return texts_; }

private:
    void layOut();

    engine::Size size_;
    std::vector<std::string> texts_;
    bool laidOut_ = false;
};
