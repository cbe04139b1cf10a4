#include "rewards/OfferWallNotice.h"

#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "rewards/OfferWallMusic.h"

using namespace engine;

namespace {
constexpr Color4 kDimmed{0, 0, 0, 100};
// The message wraps at this share of the window's width, an eighth of its height above its centre.
// No second button: its tag is never used.
constexpr int kNoButton = -1;
}  // namespace

void OfferWallNotice::install()
{
    NativeInterface::setOfferWallUnavailableHandler([] { show(); });
}

Ptr<OfferWallNotice> OfferWallNotice::show()
{
    Node* host = mainGameSceneNode();
    Node* open = host ? host->getChildByTag(OverlayTags::kConfirmWindow) : nullptr;
    // A second answer while the notice is up (two taps before it showed) changes nothing.
    if (dynamic_cast<OfferWallNotice*>(open)) return nullptr;
    if (!host || open) {
        logLine("reward", "offer walls are not available; no notice shown");
        OfferWallMusic::restore();
        return nullptr;
    }
    Ptr<OfferWallNotice> notice = makeObject<OfferWallNotice>();
    if (!notice) {
        OfferWallMusic::restore();
        return nullptr;
    }
    host->addChild(notice, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return notice;
}

bool OfferWallNotice::init()
{
    if (!initWindow(kDimmed, nullptr, kWindowStyle, [](Node*) { OfferWallMusic::restore(); }, nullptr,
                    {kTagOk, kNoButton, kTagMenu}))
        return false;
    Size w = window()->contentSize();
    addMessage(kTagMessage, CodeTexts::shown(kMessage), KitConstants::kMessageWidthShare * w.width,
               w.height * KitConstants::kMessageLift, kBlack);
    buildButtons();
    return true;
}
