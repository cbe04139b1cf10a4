/*
 * Shows the activity's notices and questions as a window over the main game scene. Once `install`
 * has registered both handlers, texts from NativeInterface reach `show` or `ask`; `show` is `ask`
 * without a yes handler. `ask` hangs the window on the scene under the confirmation window's tag.
 */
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
}  // namespace

void ActivityNotice::install()
{
    NativeInterface::setActivityNoticeHandler([](const std::string& text) { show(text); });
    NativeInterface::setActivityQuestionHandler(
        [](const std::string& text, std::function<void()> onYes) { ask(text, std::move(onYes)); });
}

Ptr<ActivityNotice> ActivityNotice::show(const std::string& text)
{
    return ask(text, nullptr);
}

Ptr<ActivityNotice> ActivityNotice::ask(const std::string& text, std::function<void()> onYes)
{
    Node* host = mainGameSceneNode();
    // The shared tag allows one window at a time: a text that comes while it is taken is logged
    // and dropped, not queued, and the caller gets null.
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) {
        logLine("kit", "a notice of the activity is not shown: " + text);
        return nullptr;
    }
    Ptr<ActivityNotice> notice = makeObject<ActivityNotice>(text, std::move(onYes));
    if (notice) host->addChild(notice, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return notice;
}

bool ActivityNotice::init(const std::string& text, std::function<void()> onYes)
{
    setWindowPriority(KitConstants::kPriorityNotice);
    // A question has a no button, which only closes the window.
    AlertHandler yes, no;
    if (onYes) {
        yes = [onYes = std::move(onYes)](Node*) { onYes(); };
        // Does nothing but must not be empty, since an empty AlertHandler means "not given".
        no = [](Node*) {};
    }
    if (!initWindow(kDimmed, nullptr, KitConstants::kWindowStyle, std::move(yes), std::move(no),
                    {kTagOk, kTagNo, kTagMenu}))
        return false;
    // Needs the window `initWindow` made: at 300 by 240 the message gets width 252 and lift 30.
    Size w = window()->contentSize();
    addMessage(kTagMessage, text, kMessageWidthShare * w.width, w.height * kMessageLift, kBlack);
    buildButtons();
    return true;
}
