#include "kit/ActivityNotice.h"

#include "bridge/NativeInterface.h"
#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
constexpr Color4 kDimmed{0, 0, 0, 100};
constexpr float kMessageWidthShare = 0.84f;
constexpr float kMessageLift = 1.0f / 8;
// No second button: its tag is never used.
constexpr int kNoButton = -1;
}  // namespace

void ActivityNotice::install()
{
    NativeInterface::setActivityNoticeHandler([](const std::string& text) { show(text); });
}

Ptr<ActivityNotice> ActivityNotice::show(const std::string& text)
{
    Node* host = mainGameSceneNode();
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) {
        logLine("kit", "a notice of the activity is not shown: " + text);
        return nullptr;
    }
    Ptr<ActivityNotice> notice = makeObject<ActivityNotice>(text);
    if (notice) host->addChild(notice, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return notice;
}

bool ActivityNotice::init(const std::string& text)
{
    setWindowPriority(KitConstants::kPriorityNotice);
    if (!initWindow(kDimmed, nullptr, KitConstants::kWindowStyle, nullptr, nullptr, {kTagOk, kNoButton, kTagMenu}))
        return false;
    Size w = window()->contentSize();
    addMessage(kTagMessage, text, kMessageWidthShare * w.width, w.height * kMessageLift, kBlack);
    buildButtons();
    return true;
}
