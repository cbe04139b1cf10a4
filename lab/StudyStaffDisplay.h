#pragma once

namespace engine {
class Node;
}

// The lab's assistant corner: the assistant button's picture (working or away), the time left
// of a hired assistant and the went-home sign. When the assistant's time is over their saving
// is kept in the research (ResearchClock::settleAssistant) and their picture fades out.
class StudyStaffDisplay {
public:
    explicit StudyStaffDisplay(engine::Node& lab) : lab_(lab) {}
    void update();
    bool wentHome() const { return wentHome_; }

private:
    engine::Node& lab_;  // the lab screen that owns this and its children
    int buttonPicture_ = 0;
    bool wentHome_ = false;
};
