/*
 * Turns an item into an image file for sharing: the flags choose a frame name, that frame becomes
 * a sprite, and the sprite is drawn on a white layer of equal size and rendered to disk. No state
 * is kept between calls, so the caller passes ownership, lock type and path each time.
 */
#include "workplace/ItemShare.h"

#include <filesystem>

#include "catalogue/OnigiriSprite.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "workplace/RecipeOrder.h"

namespace ItemShare {

std::string picturePath()
{
    const std::string& folder = engine::Director::instance().files().writableFolder();
    return (std::filesystem::path(folder.empty() ? "." : folder) / kFileName).string();
}

std::string pictureName(int no, bool possessed, int lockType)
{
    if (possessed) return OnigiriSprite::frameName(no);
    return lockType == RecipeOrder::kLockTypeResearch ? "tmp_question_o.png" : "tmp_question_dx.png";
}

bool savePicture(int no, bool possessed, int lockType, const std::string& path)
{
    engine::Ptr<engine::Sprite> picture = engine::Sprite::createWithFrameName(pictureName(no, possessed, lockType));
    if (!picture) return false;
    const engine::Size size = picture->contentSize();
    engine::Ptr<engine::ColorLayer> canvas = engine::ColorLayer::create({255, 255, 255, 255}, size.width, size.height);
    if (!canvas) return false;
    // Canvas and picture both sit at the origin, the picture anchored by its corner, so it covers
    // the canvas exactly.
    canvas->setPosition(0, 0);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    canvas->addChild(picture);
    return engine::RenderTexture::saveNodeToFile(*canvas, path);
}

}  // namespace ItemShare
