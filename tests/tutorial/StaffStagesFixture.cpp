/*
 * Prepares saves for tutorial stages that come after the opening and drives the game through them
 * by touch. The opening is skipped in SetUp, and the shop's extension is bought by tapping the
 * tab, the investment screen and its dialog in turn. prepareShopExtension has to come before
 * investInShopExtension, because it unlocks the investment and supplies the money. follow then
 * answers balloons and coin presents until a given condition holds.
 */
#include "tests/tutorial/StaffStagesFixture.h"

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "kit/AlertLayer.h"
#include "lab/StudyLayer.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/AlertLayerInvest.h"
#include "workplace/AlertLayerInvestTags.h"
#include "workplace/InvestRules.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/StoreInvestLayerTags.h"

namespace P = PrivateUserDefault;

namespace {
// Counts from 0, as the investment screen's tags and the cost rules do; the saved flags and levels
// use this number plus 1, so the extension is item 1 there.
constexpr int kShopExtension = 0;
}  // namespace

void StaffStagesFixture::SetUp()
{
    OpeningFixture::SetUp();
    skipOpening();
}

void StaffStagesFixture::setStates(const std::vector<int>& stages, int value)
{
    for (int stage : stages) P::setTutorialProgress(stage, 0, value);
}

void StaffStagesFixture::prepareShopExtension(int level)
{
    // Stages 2 to 6 are behind the player; only the milestone's own stage is still to come.
    setStates({2, 3, 4, 5, 6}, 2);
    P::setFunctionStoreInvest(1);
    P::setFunctionStoreInvestItem(kShopExtension + 1, 1);
    P::setLevelStore(kShopExtension + 1, level);
    // Leaves the player with exactly the reported cost, or with nothing when no cost is reported.
    P::setGaugeMoney(InvestRules::getCost(Workplace::kShop, kShopExtension, true).value_or(0));
    // Restarting makes the game come up from the values just saved.
    restartGame();
    driver_->runFrames(kFramesBetween);
}

void StaffStagesFixture::investInShopExtension()
{
    openTab(static_cast<int>(GameShell::TabKind::kShop));
    StoreMainLayer* floor = storeTab() ? storeTab()->getStoreMainLayer() : nullptr;
    ASSERT_NE(floor, nullptr);
    engine::Node* invest =
        floor->getChildByTag(StoreMainLayerTags::kTagMenu)->getChildByTag(StoreMainLayerTags::kTagInvestButton);
    driver_->touch(invest->worldBoundingBox().center());
    driver_->runFrames(2);
    auto* screen = dynamic_cast<StoreInvestLayer*>(storeTab()->getChildByTag(StoreLayer::kTagStoreInvestLayer));
    ASSERT_NE(screen, nullptr) << "the investment button opens the investment screen";
    engine::Node* department =
        screen->getChildByTag(StoreInvestLayerTags::kTagDepartmentMenu)->getChildByTag(kShopExtension);
    driver_->touch(department->worldBoundingBox().center());
    driver_->runFrames(2);
    engine::Node* dialog = main()->getChildByTag(OverlayTags::kConfirmWindow);
    ASSERT_NE(dynamic_cast<AlertLayerInvest*>(dialog), nullptr);
    engine::Node* yes =
        dialog->getChildByTag(AlertLayerInvestTags::kTagMenu)->getChildByTag(AlertLayerInvestTags::kTagYes);
    driver_->touch(yes->worldBoundingBox().center());
    driver_->runFrames(1);
}

// Looks for the pointer under the coin present itself. If any link from the present down to the
// button is missing, it returns false without touching anything or running a frame.
bool StaffStagesFixture::answerPresentPointer()
{
    auto* present =
        dynamic_cast<PresentOnigiriCoinLayer*>(main()->getChildByTag(PresentOnigiriCoinLayer::kTagTutorialGift));
    auto* pointer = present ? dynamic_cast<AlertLayer*>(present->getChildByTag(OverlayTags::kBalloon)) : nullptr;
    engine::Node* menu = pointer ? pointer->getChildByTag(AlertLayer::kTagMenu) : nullptr;
    engine::Node* ok = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
    if (!ok) return false;
    driver_->touch(ok->worldBoundingBox().center());
    driver_->runFrames(1);
    return true;
}

// Each round tests the condition first, then answers one balloon or, failing that, one present
// pointer. With a limit of 1 the condition is tested once, before the answer, so a state which
// that answer brings about is still reported as a failure. The failure does not stop the test, and
// the balloons seen are returned either way.
std::vector<std::string> StaffStagesFixture::follow(const std::function<bool()>& until, int limit)
{
    std::vector<std::string> seen;
    for (int round = 0; round < limit; ++round) {
        if (until()) return seen;
        std::string text;
        if (answer(&text))
            seen.push_back(text);
        else if (answerPresentPointer())
            seen.push_back("<coin present>");
        driver_->runFrames(kFramesBetween);
    }
    ADD_FAILURE() << "the awaited state did not come; last balloon: \"" << (seen.empty() ? "" : seen.back()) << "\"";
    return seen;
}

void StaffStagesFixture::openTab(int kind)
{
    engine::Point at;
    ASSERT_TRUE(shell()->tabButtonPosition(static_cast<GameShell::TabKind>(kind), at));
    driver_->touch(at);
    driver_->runFrames(2);
}

StudyLayer* StaffStagesFixture::labTab() const
{
    return shell() ? dynamic_cast<StudyLayer*>(shell()->getStudyLayer()) : nullptr;
}

// Step 0 holds a stage's state; 2 means it is over, as prepareShopExtension stores it.
int StaffStagesFixture::state(int stage)
{
    return P::getTutorialProgress(stage, 0);
}
