#pragma once

#include "engine/scene/Sprite.h"

// One guest of the shop floor: a look (type 1..8) and a movement state, each state with its
// walking or buying animation. The shop floor moves the guest; the guest only animates.
class GuestSprite : public engine::Sprite {
public:
    enum _GuestMoveState {
        kStateBusy = -1,  // playing the buying animation
        kStateStop = 0,   // waiting out of sight
        kStateUp = 1,     // walking up to the counter
        kStateDown = 2,   // walking away, down the screen
        kStateRight = 3,  // walking right to the shopkeeper
        kStateLeft = 4,   // walking left to the shopkeeper
        kStateWait = 5,   // standing at the counter
        kStateGet = 6,    // buying
    };
    static constexpr int kTypeCount = 8;
    static constexpr float kDefaultActionTime = 0.2f;

    static engine::Ptr<GuestSprite> createWithType(int type);
    bool initWithType(int type);
    bool init(int type) { return initWithType(type); }
    std::string kind() const override { return "GuestSprite"; }

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    float getActionTime() const { return actionTime_; }
    void setActionTime(float seconds) { actionTime_ = seconds; }

    // Stops every action and starts the animation of `state`.
    void setMoveAction(int state);
    void moveStopAction();
    void moveUpAction();
    void moveDownAction();
    void moveRightAction();
    void moveLeftAction();
    void moveWaitAction();
    void moveGetAction();

    // The state the shop floor reads and steps.
    int moveState = kStateStop;

    // The picture of frame `frame` of a look: "guest_<type>_<frame>.png".
    static std::string frameName(int type, int frame);

private:
    // Plays the frames of this guest's look for ever, one action time each.
    void loopFrames(std::initializer_list<int> frames);

    int type_ = 1;
    float actionTime_ = kDefaultActionTime;
};
