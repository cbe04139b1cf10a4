#include "shop/StarShowPlayer.h"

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

void play(Node& floor, int n)
{
    if (n < 1 || n > StarShow::kMaxStars) return;
    const Size win = floor.contentSize();
    Node* sign = floor.getChildByTag(Tags::kTagLevelSign);
    const float signBottom = sign ? sign->position().y - sign->contentSize().height / 2 : win.height * 0.75f;
    for (int i = 0; i < n; ++i) {
        Ptr<engine::Sprite> star = ShopPictures::sprite("shop_star.png");
        if (!star) return;
        const float w = star->contentSize().width;
        const float gap = (0.9f * win.width - StarShow::kMaxStars * w) / 6;
        const float step = gap + w;
        star->setPosition(win.width / 2 + (i - (n - 1) / 2.0f) * step, signBottom - star->contentSize().height / 2 - 4);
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
    const Point target = timer ? timer->position() : star->position();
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
