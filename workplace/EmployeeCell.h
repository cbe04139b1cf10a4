#pragma once

#include <string>

#include "engine/scene/TableViewCell.h"
#include "workplace/Workplace.h"

// One row of the hiring list: a staff level's picture, wage, working time and speed, with the
// hire button, or, while the level is locked, a question mark, hidden values, a lock cover and
// a key. A reused row is updated in place.
class EmployeeCell : public engine::TableViewCell {
public:
    // The staff picture swaps between its two frames this often.
    static constexpr float kFrameSeconds = 0.75f;

    static engine::Ptr<EmployeeCell> create();
    bool init();
    std::string kind() const override { return "EmployeeCell"; }

    // Shows staff level row + 1 of the workplace's table in a row of `size`.
    void setRow(Workplace place, int row, bool available, engine::Size size);
    // True when `world` lies on the hire button and the button shows.
    bool isOnHireButton(engine::Point world) const;
    // The hire button's pressed look, while a touch on it may still be a tap.
    void setHirePressed(bool pressed);

private:
    void build(engine::Size size);
    void setPicture(Workplace place, int level, bool available);
    void setLine(int tag, const std::string& text);

    bool built_ = false;
    float textWidth_ = 0;
};
