/*
 * Builds item sprites from frames of the shared sprite frame cache, looked up by a name made from
 * the item number. Both factories end in initWithFrameOf and differ only in that name, so the
 * frames have to be in the cache beforehand.
 */
#include "catalogue/OnigiriSprite.h"

#include <cstdio>

#include "engine/scene/SpriteFrameCache.h"

std::string OnigiriSprite::frameName(int no)
{
    char name[32];
    // Pads to three digits: item 7 gives "o_007.png".
    std::snprintf(name, sizeof name, "o_%03d.png", no);
    return name;
}

std::string OnigiriSprite::cardFrameName(int no)
{
    char name[32];
    std::snprintf(name, sizeof name, "o_card_%03d.png", no);
    return name;
}

engine::Ptr<OnigiriSprite> OnigiriSprite::createWithOnigiriID(int no)
{
    engine::Ptr<OnigiriSprite> sprite(new OnigiriSprite());
    if (!sprite->initWithOnigiriID(no)) return nullptr;
    return sprite;
}

engine::Ptr<OnigiriSprite> OnigiriSprite::createCardWithOnigiriID(int no)
{
    engine::Ptr<OnigiriSprite> sprite(new OnigiriSprite());
    if (!sprite->initWithFrameOf(no, cardFrameName(no))) return nullptr;
    return sprite;
}

bool OnigiriSprite::initWithOnigiriID(int no)
{
    return initWithFrameOf(no, frameName(no));
}

bool OnigiriSprite::initWithFrameOf(int no, const std::string& name)
{
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().frame(name);
    if (!frame || !initWithFrame(*frame)) return false;
    // Set only on success, so a failed init leaves the number as it was.
    no_ = no;
    return true;
}
