/*
 * Walks the guests in from below the screen to the counter, lets them stand there and sends them
 * off again, now and then by way of the shopkeeper to buy. Each guest is a small state machine
 * driven by update(), with its state in the sprite and its pauses in two timers here. The counter
 * and the shopkeeper must be on the floor, or the guests do not move.
 */
#include "shop/ShopGuests.h"

#include "common/CommonFunction.h"
#include "engine/scene/Node.h"
#include "shop/GuestSprite.h"
#include "shop/ShopCounter.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Size;
namespace Tags = StoreMainLayerTags;

namespace {
// The guests' walking speeds (points per second), and how far below the counter line they stop.
constexpr float kGuestSpeeds[ShopGuests::kCount] = {50, 60};
constexpr float kCounterLineGap = 20;
constexpr int kGuestPauseMin = 2, kGuestPauseMax = 5;
constexpr int kBuyDraw = 30;
constexpr float kBuyMinRemaining = 5;
}  // namespace

void ShopGuests::build()
{
    const Size win = floor_.contentSize();
    for (int k = 0; k < kCount; ++k) {
        Ptr<GuestSprite> g = GuestSprite::createWithType(1);
        if (!g) continue;
        // One full height below the edge keeps the centred picture out of sight until the guest
        // walks in.
        g->setPosition(win.width / 2, -g->contentSize().height);
        waitTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
        g->setMoveAction(GuestSprite::kStateStop);
        floor_.addChild(g, Tags::kTagGuest + k, Tags::kTagGuest + k);
    }
}

GuestSprite* ShopGuests::guest(int k) const
{
    return dynamic_cast<GuestSprite*>(floor_.getChildByTag(Tags::kTagGuest + k));
}

// Buying needs the highest draw and more than five seconds left. Draw 30 with 12 seconds left,
// guest at 80 and counter at 160 walks right; the same draw with exactly 5 left, or a draw of 29,
// walks down.
int ShopGuests::stateAfterStanding(int draw, float remaining, float guestX, float counterX)
{
    if (draw == kBuyDraw && remaining > kBuyMinRemaining)
        return guestX < counterX ? GuestSprite::kStateRight : GuestSprite::kStateLeft;
    return GuestSprite::kStateDown;
}

void ShopGuests::update(float dt, float remaining)
{
    for (int k = 0; k < kCount; ++k) step(k, dt, remaining);
}

void ShopGuests::step(int k, float dt, float remaining)
{
    GuestSprite* g = guest(k);
    Node* counter = floor_.getChildByTag(Tags::kTagCounter);
    Node* keeper = floor_.getChildByTag(Tags::kTagPerson);
    if (!g || !counter || !keeper) return;
    const Size win = floor_.contentSize();
    const float v = kGuestSpeeds[k];
    const Size size = g->contentSize();
    Point p = g->position();
    const float line = counter->boundingBox().size.height * ShopCounter::kCounterLineShare;

    // Below zero everyone turns back, even a guest on the way to buy. One already under the screen
    // gets a fresh pause in the same call, so nobody comes in while the time stays negative.
    if (remaining < 0 && g->moveState != GuestSprite::kStateDown) g->setMoveAction(GuestSprite::kStateDown);

    switch (g->moveState) {
        case GuestSprite::kStateStop:
            waitTimer_[k] -= dt;
            if (waitTimer_[k] < 0) {
                waitTimer_[k] = 0;
                const int half = static_cast<int>(size.width / 2);
                const int mid = static_cast<int>(win.width / 2);
                // Each guest comes up in its own half of the floor. For a floor 320 wide and a
                // guest 40 wide the ranges are 20 to 140 and 180 to 300.
                p.x = k == 0 ? CommonFunction::getRandInt(half, mid - half)
                             : CommonFunction::getRandInt(mid + half, static_cast<int>(win.width) - half);
                g->setType(CommonFunction::getRandInt(1, GuestSprite::kTypeCount));
                g->setMoveAction(GuestSprite::kStateUp);
            }
            break;
        case GuestSprite::kStateUp:
            p.y += dt * v;
            // Compares the feet, not the centre. With the line at 150 and a guest 60 high, the
            // feet stop at 130 and the centre at 160.
            if (p.y - size.height / 2 + kCounterLineGap > line) {
                p.y = line - kCounterLineGap + size.height / 2;
                standTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
                g->setMoveAction(GuestSprite::kStateWait);
            }
            break;
        case GuestSprite::kStateDown:
            p.y -= dt * v;
            if (p.y + size.height / 2 < 0) {
                waitTimer_[k] = static_cast<float>(CommonFunction::getRandInt(kGuestPauseMin, kGuestPauseMax));
                g->setMoveAction(GuestSprite::kStateStop);
            }
            break;
        case GuestSprite::kStateRight:
            p.x += dt * v;
            // Stops a quarter of its width short of the shopkeeper's centre, and setting p.x
            // exactly undoes the overshoot of a long dt. A guest 40 wide stops at 150 for a
            // shopkeeper at 160, or at 170 from the other side.
            if (p.x + size.width / 4 > keeper->position().x) {
                p.x = keeper->position().x - size.width / 4;
                g->setMoveAction(GuestSprite::kStateGet);
            }
            break;
        case GuestSprite::kStateLeft:
            p.x -= dt * v;
            if (p.x - size.width / 4 < keeper->position().x) {
                p.x = keeper->position().x + size.width / 4;
                g->setMoveAction(GuestSprite::kStateGet);
            }
            break;
        case GuestSprite::kStateWait:
            standTimer_[k] -= dt;
            if (standTimer_[k] < 0) {
                standTimer_[k] = 0;
                const int draw = CommonFunction::getRandInt(1, kBuyDraw);
                g->setMoveAction(stateAfterStanding(draw, remaining, p.x, counter->position().x));
            }
            break;
        default:
            break;  // buying: the animation walks the guest away by itself
    }
    g->setPosition(p);
}
