/*
 * Draws a rating from two pictures: the sprite itself shows the empty stars, and a progress bar
 * child uncovers the filled ones. The percentage methods find that bar again by its tag.
 */
#include "kit/StarSprite.h"

#include <cstdio>

#include "engine/scene/ProgressBar.h"
#include "kit/LeftBar.h"

using namespace engine;

Ptr<StarSprite> StarSprite::create(int style, float stars)
{
    return makeObject<StarSprite>(style, stars);
}

bool StarSprite::init(int style, float stars)
{
    char empty[32], full[32];
    std::snprintf(empty, sizeof empty, "tmp_star_%d_b.png", style);
    std::snprintf(full, sizeof full, "tmp_star_%d_r.png", style);
    const SpriteFrame* frame = SpriteFrameCache::shared().frame(empty);
    if (!frame || !initWithFrame(*frame)) return false;
    // A rating of 3.5 becomes 3.5 * 20 = 70 percent of the strip.
    addLeftBar(this, full, stars * kPercentPerStar, kTagBar);
    return true;
}

void StarSprite::setPercentage(float percent)
{
    if (auto* bar = dynamic_cast<ProgressBar*>(getChildByTag(kTagBar))) bar->setPercentage(percent);
}

float StarSprite::percentage() const
{
    auto* bar = dynamic_cast<ProgressBar*>(getChildByTag(kTagBar));
    // Without a bar the strip reads as empty.
    return bar ? bar->percentage() : 0;
}
