/*
 * Shows a gift recipe and hands it over when touched. init() keeps the item, the owner and the
 * handler and builds window, picture, text and confetti; the closing method then writes ownership
 * to the save store, calls the handler and removes the layer. The gift is therefore not stored
 * while it is merely shown, and closed_ makes sure it is handed over once.
 */
#include "workplace/PresentRecipeLayer.h"

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "save/ResearchStore.h"
#include "workplace/PresentRecipeLayerTags.h"
#include "workplace/RecipeOrder.h"

using engine::Node;
using engine::Ptr;
using engine::Size;
namespace Tags = PresentRecipeLayerTags;

namespace {
constexpr engine::Color4 kVeil{255, 255, 255, 200};
constexpr float kTextSize = 20;
constexpr float kTextWidthShare = 0.7f;
constexpr float kConfettiX[] = {0.4f, 0.6f};
constexpr float kConfettiY = 1.2f;
}  // namespace

Ptr<PresentRecipeLayer> PresentRecipeLayer::create(const std::string&, int item, Node* owner, AlertHandler handler)
{
    Node* host = mainGameSceneNode();
    if (!host || !RecipeOrder::isItem(item)) return nullptr;
    Ptr<PresentRecipeLayer> present = engine::makeObject<PresentRecipeLayer>(item, owner, std::move(handler));
    if (present) host->addChild(present, OverlayTags::kRecipePresent, OverlayTags::kRecipePresent);
    return present;
}

bool PresentRecipeLayer::init(int item, Node* owner, AlertHandler handler)
{
    const Size win = engine::Director::instance().visibleSize();
    if (!initVeil(kVeil)) return false;
    item_ = item;
    owner_ = owner;
    handler_ = std::move(handler);
    // Above the tutorial's blocker, which may stand behind a present it gives.
    claimTouches(KitConstants::kPriorityBlocker);

    Ptr<engine::Sprite> window = engine::Sprite::createWithFrameName("tmp_window_2.png");
    if (!window) return false;
    const float ad = CommonFunction::getAdHeight();
    // Centred in the space above the ad strip: with a height of 480 and an ad of 50, y is 50 + 215
    // = 265.
    window->setPosition(win.width / 2, ad + (win.height - ad) / 2);
    addChild(window, Tags::kWindow, Tags::kWindow);
    const engine::Rect box = window->boundingBox();

    // The item as on its card, drawn at that size.
    Ptr<OnigiriSprite> picture = OnigiriSprite::createCardWithOnigiriID(item);
    // Falls back to the plain picture when there is no card picture; if that is missing too, the
    // present appears without one.
    if (!picture) picture = OnigiriSprite::createWithOnigiriID(item);
    if (picture) {
        // Picture and text stand a fifth of the window's height either side of its middle: 60 each
        // way for a height of 300.
        picture->setPosition(box.midX(), box.midY() + box.size.height / 5);
        addChild(picture, Tags::kPicture, Tags::kPicture);
    }
    const std::string name = OnigiriData::sharedOnigiriData()->getOnigiriName(item).asString();
    if (Ptr<engine::Label> text = engine::Label::create(
            CodeTexts::format("%s\nレシピプレゼント", name.c_str()), KitConstants::kTextFont, kTextSize,
            Size{box.size.width * kTextWidthShare, 0}, engine::TextAlignment::Center)) {
        text->setColor({90, 40, 10});
        text->setPosition(box.midX(), box.midY() - box.size.height / 5);
        addChild(text, Tags::kText, Tags::kText);
    }
    CommonFunction::myEffectPlayWithFile("SE_Recipe.mp3");
    const int tags[] = {Tags::kConfettiLeft, Tags::kConfettiRight};
    const char* files[] = {"particle_Kamifubuki7L.plist", "particle_Kamifubuki7R.plist"};
    for (int k = 0; k < 2; ++k) {
        if (Ptr<engine::ParticleSystem> confetti = engine::ParticleSystem::create(files[k])) {
            confetti->setPosition(win.width * kConfettiX[k], win.height * kConfettiY);
            addChild(confetti, tags[k], tags[k]);
        }
    }
    // Needs the window already added, since the tutorial finds it by tag.
    createTutorial();
    return true;
}

void PresentRecipeLayer::closePresentRecipeLayer()
{
    if (closed_) return;
    Ptr<PresentRecipeLayer> self(this);
    // Set before the handler runs, so a handler that closes the present again returns at once
    // instead of giving the recipe twice.
    closed_ = true;
    // Local copies keep the owner and the handler alive through the call, even if cleanup() clears
    // the fields meanwhile.
    Ptr<Node> owner = owner_;
    AlertHandler handler = handler_;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    // Owned before the owner hears of it, so its handler sees the recipe.
    PrivateUserDefault::setPossessRecipe(RecipeMode::kStandard, item_, 1);
    if (handler) handler(this);
    setTouchEnabled(false);
    removeFromParent();
}

void PresentRecipeLayer::cleanup()
{
    ModalLayer::cleanup();
    // Drops the references to the owner and its handler, so the layer no longer keeps the owner
    // alive.
    owner_.reset();
    handler_ = nullptr;
}
