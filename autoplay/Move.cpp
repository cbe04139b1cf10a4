/*
 * Builds each kind of Move from a few shared steps: both presses become a touch at the target's x
 * and y, a drag starts as a touch and a give-up as a done, and then the kind is overwritten.
 */
#include "autoplay/Move.h"

Move Move::touch(float x, float y, std::string why, int frames)
{
    Move m;
    m.kind = Kind::Touch;
    m.x = x;
    m.y = y;
    m.frames = frames;
    m.why = std::move(why);
    return m;
}

Move Move::press(const ScreenControl& c, std::string why, int frames)
{
    return touch(c.x, c.y, std::move(why), frames);
}

Move Move::pressNode(const ScreenNode& n, std::string why, int frames)
{
    return touch(n.x, n.y, std::move(why), frames);
}

Move Move::drag(float x1, float y1, float x2, float y2, std::string why)
{
    Move m = touch(x1, y1, std::move(why));
    m.kind = Kind::Drag;
    m.x2 = x2;
    m.y2 = y2;
    return m;
}

Move Move::wait(int frames, std::string why)
{
    Move m;
    m.kind = Kind::Wait;
    m.frames = frames;
    m.why = std::move(why);
    return m;
}

Move Move::done(std::string why)
{
    Move m;
    m.kind = Kind::Done;
    // Cleared because a fresh Move starts with kSettleFrames, and an ending has nothing to wait
    // for.
    m.frames = 0;
    m.why = std::move(why);
    return m;
}

Move Move::giveUp(std::string why)
{
    Move m = done(std::move(why));
    m.kind = Kind::GiveUp;
    return m;
}
