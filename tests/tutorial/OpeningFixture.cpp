/*
 * Finds the tutorial's windows by tag and answers them with touches at a node's centre, running a
 * frame after each touch. Nothing is cached: every query starts again from main(), because a touch
 * may replace the balloon or the whole screen. A missing scene, window or label gives null, false
 * or an empty text, so the queries can be made at any moment. followUntil ties the parts together,
 * answering at most one window per round until the awaited state holds.
 */
#include "tests/tutorial/OpeningFixture.h"

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "kit/AlertLayer.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "workplace/PresentRecipeLayerTags.h"

namespace {
// Where a tap-anywhere balloon is touched: an empty spot of the shop floor.
constexpr engine::Point kAnywhere{40, 300};
}  // namespace

// Every test starts inside the game; one that needs the title screen calls restart() itself.
void OpeningFixture::SetUp()
{
    GameSession::SetUp();
    startGame();
}

AlertLayer* OpeningFixture::balloon() const
{
    return main() ? dynamic_cast<AlertLayer*>(main()->getChildByTag(OverlayTags::kBalloon)) : nullptr;
}

GameLayer* OpeningFixture::shell() const
{
    return main() ? dynamic_cast<GameLayer*>(main()->getGameLayer()) : nullptr;
}

StoreLayer* OpeningFixture::storeTab() const
{
    return shell() ? dynamic_cast<StoreLayer*>(shell()->getStoreLayer()) : nullptr;
}

engine::Node* OpeningFixture::inMenu(engine::Node* screen, int menu, int item)
{
    engine::Node* m = screen ? screen->getChildByTag(menu) : nullptr;
    return m ? m->getChildByTag(item) : nullptr;
}

bool OpeningFixture::touch(const engine::Node* node)
{
    if (!node) return false;
    driver_->touch(node->worldBoundingBox().center());
    driver_->runFrames(1);
    return true;
}

bool OpeningFixture::hasBlocker() const
{
    return main() && main()->getChildByTag(OverlayTags::kBlocker);
}

// Empty also when no balloon shows, so an empty text alone does not prove that a balloon is there.
std::string OpeningFixture::balloonText() const
{
    AlertLayer* b = balloon();
    auto* label = b ? dynamic_cast<engine::Label*>(b->getChildByTag(AlertLayer::kTagText)) : nullptr;
    return label ? label->getString() : "";
}

// On false `at` is left as it was, so it may be read only after a true result.
bool OpeningFixture::highlighted(engine::Point& at) const
{
    AlertLayer* b = balloon();
    engine::Node* menu = b ? b->getChildByTag(AlertLayer::kTagMenu) : nullptr;
    engine::Node* ok = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
    if (!ok) return false;
    at = ok->worldBoundingBox().center();
    return true;
}

bool OpeningFixture::answer(std::string* text)
{
    if (!balloon()) return false;
    // Read before the touch, which may take the balloon away or bring the next one.
    if (text) *text = balloonText();
    engine::Point at;
    driver_->touch(highlighted(at) ? at : kAnywhere);
    driver_->runFrames(1);
    return true;
}

std::vector<std::string> OpeningFixture::followUntil(const std::function<bool()>& until, int limit)
{
    std::vector<std::string> seen;
    for (int round = 0; round < limit; ++round) {
        // Checked before answering: a state that already holds returns with nothing touched, and
        // the balloon that fulfilled it still stands for the test to examine.
        if (until()) return seen;
        std::string text;
        if (takeRecipePresent())
            seen.push_back(kRecipePresent);
        else if (answer(&text))
            seen.push_back(text);
        else if (answerGiftPointer())
            seen.push_back(kGiftPointer);
        // Runs in idle rounds too, so with the default limit of 400 a wait without any window
        // lasts 400 * 6 = 2400 frames before it fails.
        driver_->runFrames(kFramesBetween);
    }
    // A non-fatal failure: the caller still gets the texts seen so far and goes on.
    ADD_FAILURE() << "the awaited state did not come; last balloon: \"" << (seen.empty() ? "" : seen.back()) << "\"";
    return seen;
}

bool OpeningFixture::answerGiftPointer()
{
    // A coin present of the tutorial carries its pointer itself, over its window.
    engine::Node* gift = main() ? main()->getChildByTag(OverlayTags::kWarningWindow) : nullptr;
    // The pointer has the same tag as an ordinary balloon but hangs under the gift window, where
    // balloon() does not look.
    auto* pointer = gift ? dynamic_cast<AlertLayer*>(gift->getChildByTag(OverlayTags::kBalloon)) : nullptr;
    engine::Node* menu = pointer ? pointer->getChildByTag(AlertLayer::kTagMenu) : nullptr;
    engine::Node* ok = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
    if (!ok) return false;
    driver_->touch(ok->worldBoundingBox().center());
    driver_->runFrames(1);
    return true;
}

bool OpeningFixture::takeRecipePresent()
{
    engine::Node* present = main() ? main()->getChildByTag(OverlayTags::kRecipePresent) : nullptr;
    if (!present) return false;
    // On its window, where the tutorial's outline stands while a stage gives it.
    engine::Node* window = present->getChildByTag(PresentRecipeLayerTags::kWindow);
    driver_->touch(window ? window->worldBoundingBox().center() : kAnywhere);
    driver_->runFrames(1);
    return true;
}

void OpeningFixture::restartGame()
{
    restart();
    startGame();
}

int64_t OpeningFixture::now() const
{
    return driver_->now();
}

bool OpeningFixture::done(int step)
{
    return PrivateUserDefault::getTutorialProgress(1, step) == 1;
}
