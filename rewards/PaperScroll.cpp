/*
 * Builds the scroll from three sprites under one parent. The rollers are placed first, because the
 * paper's left edge and its vertical stretch are read from their finished boxes. The same
 * measurements go back to the caller.
 */
#include "rewards/PaperScroll.h"

#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const char* kRollerFrame = "tmp_maki_top_1.png";
const char* kPaperFrame = "tmp_maki_6_l.png";
constexpr float kBottomRollerLift = 84;
}  // namespace

namespace PaperScroll {

Geometry add(Node* parent, Tags tags)
{
    Geometry g;
    Size win = Director::instance().visibleSize();
    float ad = CommonFunction::getAdHeight();
    Ptr<Sprite> top = Sprite::createWithFrameName(kRollerFrame);
    Ptr<Sprite> bottom = Sprite::createWithFrameName(kRollerFrame);
    Ptr<Sprite> paper = Sprite::createWithFrameName(kPaperFrame);
    // Checked before the first addChild, so a failure leaves the parent untouched and returns with
    // built still false.
    if (!parent || !top || !bottom || !paper) return g;

    top->setAnchorPoint({0.5f, 1});
    top->setPosition(win.width / 2, win.height - ad);
    parent->addChild(top, tags.topRoller, tags.topRoller);
    bottom->setAnchorPoint({0.5f, 0});
    // With an advertising height of 50 and a button scale of 1.5 the roller's lower edge stands at
    // 50 + 84 * 1.5 = 176.
    bottom->setPosition(win.width / 2, ad + kBottomRollerLift * CommonFunction::getButtonScale());
    parent->addChild(bottom, tags.bottomRoller, tags.bottomRoller);

    g.top = top->boundingBox();
    g.bottom = bottom->boundingBox();
    g.paper = paper->contentSize();
    g.paperLeft = g.bottom.minX();
    float paperBottom = g.bottom.midY(), paperTop = g.top.midY();
    // Anchored at its lower left corner, the paper stretches upwards only and its lower edge stays
    // on the roller's middle.
    paper->setAnchorPoint({0, 0});
    paper->setPosition(g.paperLeft, paperBottom);
    paper->setFlipX(true);
    // Roller middles at 200 and 900 and a picture 350 high give a scale of 2; the check avoids a
    // division by zero.
    if (g.paper.height > 0) paper->setScaleY((paperTop - paperBottom) / g.paper.height);
    parent->addChild(paper, tags.paper, tags.paper);
    g.built = true;
    return g;
}

}  // namespace PaperScroll
