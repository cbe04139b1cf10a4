#include "shop/StarShowPlayer.h"

#include <algorithm>

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "shop/ShopPictures.h"
#include "shop/StarShow.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/SaleClock.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Size;
namespace Tags = StoreMainLayerTags;

namespace StarShowPlayer {

namespace {

// The wall picture's sale board hangs from this share of its height, counted from its top; its
// heading (本日のゆげみ) is painted just under that edge.
constexpr float kBoardTopShare = 128.0f / 480.0f;
constexpr float kMargin = 1;

// The free strip the stars may use: under the level sign, over the sale board, and between the
// investment and staff buttons, in the floor's space.
engine::Rect starStrip(Node& floor)
{
    const Size win = floor.contentSize();
    Node* sign = floor.getChildByTag(Tags::kTagLevelSign);
    const float top = sign ? sign->boundingBox().minY() - kMargin : win.height * 0.78f;
    float boardTop = win.height * (1 - kBoardTopShare);
    if (Node* wall = floor.getChildByTag(Tags::kTagCounterBack)) {
        const engine::Rect box = wall->boundingBox();
        boardTop = box.maxY() - box.size.height * kBoardTopShare;
    }
    float left = win.width * 0.05f, right = win.width * 0.95f;
    if (Node* menu = floor.getChildByTag(Tags::kTagMenu)) {
        if (Node* invest = menu->getChildByTag(Tags::kTagInvestButton)) left = invest->boundingBox().maxX() + kMargin;
        if (Node* staff = menu->getChildByTag(Tags::kTagStaffButton)) right = staff->boundingBox().minX() - kMargin;
    }
    const float bottom = boardTop + kMargin;
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

void play(Node& floor, int n)
{
    if (n < 1 || n > StarShow::kMaxStars) return;
    const Size win = floor.contentSize();
    const engine::Rect strip = starStrip(floor);
    for (int i = 0; i < n; ++i) {
        Ptr<engine::Sprite> star = ShopPictures::sprite("shop_star.png");
        if (!star) return;
        // As large as the strip is high, and spaced as a full row of five would be, closer where
        // the strip is narrower, so the stars cover neither the level sign, the board's heading
        // nor the buttons beside them.
        const float full = star->contentSize().width;
        const float w = std::min(full, strip.size.height);
        star->setScale(full > 0 ? w / full : 1);
        const float step = std::min((0.9f * win.width - StarShow::kMaxStars * w) / 6 + w,
                                    (strip.size.width - w) / (StarShow::kMaxStars - 1));
        star->setPosition(strip.midX() + (i - (n - 1) / 2.0f) * step, strip.midY());
        star->setOpacity(0);
        floor.removeChildByTag(Tags::kTagStar + i);
        floor.addChild(star, Tags::kTagStar + i, Tags::kTagStar + i);
        flyStar(floor, Tags::kTagStar + i, StarShow::order(i, n), n);
    }
}

void flyStar(Node& floor, int tag, int order, int n)
{
    Node* star = floor.getChildByTag(tag);
    if (!star) return;
    const StarShow t =
        StarShow::timing(order, n, SaleClock::getTimerSale(engine::Director::instance().wallClock().now()));
    Node* timer = floor.getChildByTag(Tags::kTagTimer);
    // Without a timer the star shrinks where it stands.
    const Point target = timer ? timer->position() : star->position();
    // The move takes t.show and the shrinking t.fly, so unsqueezed a star lands after 0.5 s, with
    // its sound, and goes on fading there until 1 s.
    star->runAction(engine::Sequence::create(std::vector<Ptr<engine::FiniteTimeAction>>{
        engine::DelayTime::create(t.delay), engine::FadeIn::create(t.show),
        engine::CallFunc::create([] { CommonFunction::myEffectPlayWithFile(kAppearSound); }),
        engine::DelayTime::create(t.hold),
        engine::Spawn::create(std::vector<Ptr<engine::FiniteTimeAction>>{
            engine::ScaleTo::create(t.fly, 0.1f), engine::FadeOut::create(t.fly), engine::RotateBy::create(t.fly, 540),
            engine::MoveTo::create(t.show, target),
            engine::Sequence::create(engine::DelayTime::create(t.show), engine::CallFunc::create([] {
                                         CommonFunction::myEffectPlayWithFile(kLandSound);
                                     }))}),
        engine::RemoveSelf::create()}));
}

}  // namespace StarShowPlayer
