/*
 * Plays a numbered frame animation chosen by type, either for ever or once. Both factories go
 * through init, which shows the first frame, takes the timing, scale and sound from typeInfo and
 * starts the action that runs the animation.
 */
#include "kit/NewSprite.h"

#include <string>

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"

using namespace engine;

// One pass lasts the frame count times the seconds per frame: type 3 takes 9 × 0.1 = 0.9 seconds.
// Unlisted types get the default.
NewSprite::TypeInfo NewSprite::typeInfo(int type)
{
    switch (type) {
        case 2:
            return {6, 0.075f, 0.6f, nullptr};
        case 3:
            return {9, 0.1f, 1.0f, "SE_Smoke.mp3"};
        case 4:
        case 5:
            return {7, 0.15f, 1.0f, nullptr};
        default:
            return {8, 0.075f, 1.0f, nullptr};
    }
}

Ptr<NewSprite> NewSprite::createWithType(int type)
{
    return makeObject<NewSprite>(type, true);
}

Ptr<NewSprite> NewSprite::createWithTypeOnce(int type)
{
    return makeObject<NewSprite>(type, false);
}

bool NewSprite::init(int type, bool loop)
{
    type_ = type;
    loop_ = loop;
    // "new_<type>_%d.png": the type filled in, the frame number left for the animation.
    std::string format = "new_" + std::to_string(type) + "_%d.png";
    std::string first = "new_" + std::to_string(type) + "_1.png";
    const SpriteFrame* frame = SpriteFrameCache::shared().frame(first);
    if (!frame || !initWithFrame(*frame)) return false;

    TypeInfo info = typeInfo(type);
    setScale(info.scale);
    // Started once here, even when the animation loops, and not at all when frame 1 is missing.
    if (info.sound) CommonFunction::myEffectPlayWithFile(info.sound);
    Ptr<FiniteTimeAction> animate = CommonFunction::createFrameAnimate(format, 1, info.frames, info.secondsPerFrame);
    if (loop_)
        runAction(RepeatForever::create(animate));
    else
        runAction(Sequence::create(animate, RemoveSelf::create()));
    return true;
}
