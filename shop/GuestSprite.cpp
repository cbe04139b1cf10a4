/*
 * Plays the frame animations of a shop guest. Each move method stops whatever is running, records
 * the new moveState and, where the state has one, starts its animation. The buying animation is
 * the only one that ends by itself, by going over to walking down.
 */
#include "shop/GuestSprite.h"

#include <vector>

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"

using engine::Ptr;

namespace {
constexpr int kFrameFirst = 1;
}  // namespace

Ptr<GuestSprite> GuestSprite::createWithType(int type)
{
    return engine::makeObject<GuestSprite>(type);
}

bool GuestSprite::initWithType(int type)
{
    // The look's first frame must already be in the shared frame cache, otherwise init fails
    // before any member is set.
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().frame(frameName(type, kFrameFirst));
    if (!frame || !initWithFrame(*frame)) return false;
    type_ = type;
    actionTime_ = kDefaultActionTime;
    moveState = kStateStop;
    return true;
}

std::string GuestSprite::frameName(int type, int frame)
{
    return "guest_" + std::to_string(type) + "_" + std::to_string(frame) + ".png";
}

void GuestSprite::setMoveAction(int state)
{
    switch (state) {
        case kStateStop:
            moveStopAction();
            break;
        case kStateUp:
            moveUpAction();
            break;
        case kStateDown:
            moveDownAction();
            break;
        case kStateRight:
            moveRightAction();
            break;
        case kStateLeft:
            moveLeftAction();
            break;
        case kStateWait:
            moveWaitAction();
            break;
        case kStateGet:
            moveGetAction();
            break;
        // Other values, kStateBusy among them, are stored as they are and leave the guest without
        // an animation.
        default:
            stopAllActions();
            moveState = state;
            break;
    }
}

void GuestSprite::loopFrames(std::initializer_list<int> frames)
{
    std::vector<std::string> names;
    for (int f : frames) names.push_back(frameName(type_, f));
    // The action time is read when the loop is made, so setActionTime affects the next animation,
    // not the running one.
    runAction(engine::RepeatForever::create(CommonFunction::createFrameAnimate(names, actionTime_)));
}

void GuestSprite::moveStopAction()
{
    stopAllActions();
    moveState = kStateStop;
}

void GuestSprite::moveUpAction()
{
    stopAllActions();
    setFlipX(false);
    moveState = kStateUp;
    loopFrames({3, 4});
}

void GuestSprite::moveDownAction()
{
    stopAllActions();
    setFlipX(false);
    moveState = kStateDown;
    loopFrames({1, 2});
}

void GuestSprite::moveRightAction()
{
    stopAllActions();
    setFlipX(false);
    moveState = kStateRight;
    loopFrames({5, 6, 5, 7});
}

void GuestSprite::moveLeftAction()
{
    stopAllActions();
    // Walking left uses the frames for walking right, mirrored. The other walking methods
    // therefore have to switch the flip off again.
    setFlipX(true);
    moveState = kStateLeft;
    // Frame 5 comes between the two strides, so one round is four frames, or 0.8 s at the default
    // time.
    loopFrames({5, 6, 5, 7});
}

void GuestSprite::moveWaitAction()
{
    // Standing: the last frame shown stays.
    stopAllActions();
    moveState = kStateWait;
}

// The two buying frames take twice the action time; then the guest walks away by itself.
void GuestSprite::moveGetAction()
{
    stopAllActions();
    // The state becomes kStateBusy, not kStateGet, until the callback sets kStateDown. Starting
    // another movement before then stops the sequence, and the callback with it.
    moveState = kStateBusy;
    runAction(
        engine::Sequence::create(CommonFunction::createFrameAnimate(
                                     std::vector<std::string>{frameName(type_, 8), frameName(type_, 9)}, actionTime_),
                                 engine::CallFunc::create([this] { moveDownAction(); })));
}
