// The set builder's part in the tutorial: its due step, where its controls are, and the step
// handlers of the opening (1) and the recommend stage (5).

#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "kit/MainGameScene.h"
#include "kit/TutorialBadges.h"
#include "shop/SaleClock.h"
#include "shop/ShopHooks.h"
#include "shop/StoreListCell.h"
#include "shop/StoreRecommendListCell.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "tutorial/TutorialTargets.h"

using engine::Node;
using engine::Point;
using namespace StoreSetOnigiriLayerTags;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kRecommend = Tutorial::kRecommend;
constexpr int kPresentStep = 7;
constexpr int kFirstRow = 0;

bool centreOf(const Node* node, Point& at)
{
    if (!node || !node->isVisible()) return false;
    at = node->worldBoundingBox().center();
    return true;
}

bool isRecipePresentOpen()
{
    Node* scene = mainGameSceneNode();
    return scene && scene->getChildByTag(OverlayTags::kRecipePresent);
}
}  // namespace

void StoreSetOnigiriLayer::createTutorial()
{
    // The recommend stage's recipe present answers alone while it is open.
    if (isRecipePresentOpen()) return;
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step =
        TutorialScript::dueStep(TutorialPlace::kSetBuilder, facts, TutorialGuide::isBalloonShown());
    if (!step) return;
    if (tutorial_.show(
            *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); },
            tutorialHandler(*step)))
        showTutorialEffect(tutorial_.shownLine(*step));
}

StoreListCell* StoreSetOnigiriLayer::firstListRow() const
{
    engine::TableView* list = itemList();
    return list && list->isVisible() ? dynamic_cast<StoreListCell*>(list->cellAtIndex(kFirstRow)) : nullptr;
}

StoreRecommendListCell* StoreSetOnigiriLayer::firstRecommendRow() const
{
    auto* list = dynamic_cast<engine::TableView*>(getChildByTag(kTagRecommendList));
    return list && list->isVisible() ? dynamic_cast<StoreRecommendListCell*>(list->cellAtIndex(kFirstRow)) : nullptr;
}

TutorialFacts StoreSetOnigiriLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.saleStored = SaleClock::hasSale();
    facts.piecesChosen = static_cast<int>(placedItems().size());
    facts.firstRowShown = firstListRow() != nullptr;
    facts.recommendShown = !isItemListShown() && firstRecommendRow() != nullptr;
    // The recommend stage sells the first recommended set: every recipe of it must be owned.
    facts.pointable = TutorialTargets::isFirstRecommendSetOwned();
    return facts;
}

bool StoreSetOnigiriLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kFirstRowFirstTile: {
            StoreListCell* row = firstListRow();
            return row && centreOf(row->getOnigiriMenuItem(kFirstRow, 0), at);
        }
        case TutorialControl::kSellButton: {
            Node* menu = getChildByTag(kTagSaleMenu);
            return menu && centreOf(menu->getChildByTag(kTagSaleButton), at);
        }
        case TutorialControl::kRecommendSwitch: {
            Node* menu = getChildByTag(kTagSwitchMenu);
            return menu && menu->isVisible() && centreOf(menu->getChildByTag(kTagToRecommendButton), at);
        }
        case TutorialControl::kFirstSetDecideButton: {
            StoreRecommendListCell* row = firstRecommendRow();
            Node* menu = row ? row->getDicisionMenu(kFirstRow) : nullptr;
            return menu && centreOf(menu->getChildByTag(StoreRecommendListCell::kTagDecideButton), at);
        }
        default:
            return false;
    }
}

void StoreSetOnigiriLayer::showTutorialEffect(const TutorialLine& line)
{
    if (line.runsHandler()) TutorialBadges::removeAll(*this, kTagTutorialBadge);
    if (line.effect != TutorialEffect::kRecommendBadges) return;
    TutorialBadges::removeAll(*this, kTagTutorialBadge);
    Node* menu = getChildByTag(kTagSwitchMenu);
    TutorialBadges::add(*this, menu ? menu->getChildByTag(kTagToRecommendButton) : nullptr, kTagTutorialBadge);
    // The rating's stars, or the question marks that stand for them until five are placed.
    if (Node* box = getChildByTag(kTagStarBox)) {
        Node* stars = box->getChildByTag(kTagStarSprite);
        Node* question = box->getChildByTag(kTagStarQuestion);
        TutorialBadges::add(*this, question && question->isVisible() ? question : stars, kTagTutorialBadge);
    }
}

AlertHandler StoreSetOnigiriLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<StoreSetOnigiriLayer> entries[] = {
        {kOpening, 3, 0, &StoreSetOnigiriLayer::touchedTutorial_1_3},
        {kOpening, 4, 1, &StoreSetOnigiriLayer::touchedTutorial_1_4_1},
        {kOpening, 4, 2, &StoreSetOnigiriLayer::touchedTutorial_1_4_2},
        {kRecommend, 6, 0, &StoreSetOnigiriLayer::touchedTutorial_5_6},
        {kRecommend, 7, 1, &StoreSetOnigiriLayer::touchedTutorial_5_7_1},
        {kRecommend, 7, 2, &StoreSetOnigiriLayer::touchedTutorial_5_7_2},
        {kRecommend, 8, 0, &StoreSetOnigiriLayer::touchedTutorial_5_8},
        {kRecommend, 8, 2, &StoreSetOnigiriLayer::touchedTutorial_5_8_2},
        {kRecommend, 9, 0, &StoreSetOnigiriLayer::touchedTutorial_5_9},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StoreSetOnigiriLayer::touchedTutorial_1_3(Node*)
{
    Tutorial::markDone(kOpening, 3);
    tutorial_.resetTapCount();
}

void StoreSetOnigiriLayer::touchedTutorial_1_4_1(Node*)
{
    // The outlined tile takes the tap, as if the finger had reached it.
    if (StoreListCell* row = firstListRow())
        row->onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 1, StoreListCell::kTypeSetBuilder);
}

void StoreSetOnigiriLayer::touchedTutorial_1_4_2(Node*)
{
    Tutorial::markDone(kOpening, 4);
    tutorial_.resetTapCount();
    touchedSale(this);
}

// --- the recommend stage -----------------------------------------------------------------------

void StoreSetOnigiriLayer::touchedTutorial_5_6(Node*)
{
    Tutorial::markDone(kRecommend, 6);
    tutorial_.resetTapCount();
    if (isItemListShown()) changeOrderList(this);
}

void StoreSetOnigiriLayer::touchedTutorial_5_7_1(Node*)
{
    // Taking the present owns the recipe and records the step in one commit. Should it not
    // open (the set names no item of the catalogue), the stage goes on and closes at step 8.
    const int item = TutorialTargets::recommendPresentItem();
    if (!ShopHooks::openRecipePresent(item, this, alertHandler(this, &StoreSetOnigiriLayer::touchedTutorial_5_7_2))) {
        engine::logLine("tutorial", "the recipe present of item " + std::to_string(item) + " could not open");
        touchedTutorial_5_7_2(this);
    }
}

void StoreSetOnigiriLayer::touchedTutorial_5_7_2(Node*)
{
    Tutorial::markDone(kRecommend, kPresentStep);
    TutorialPresents::markGiven(kRecommend, kPresentStep);
    tutorial_.resetTapCount();
    refreshOnigiriViewRecommend(TutorialTargets::recommendPresentItem());
}

void StoreSetOnigiriLayer::touchedTutorial_5_8(Node*)
{
    tutorial_.resetTapCount();
    // Lost since its button was pointed at, the set cannot be made: the step stays due and
    // its closing form comes next.
    if (!TutorialTargets::isFirstRecommendSetOwned()) return;
    Tutorial::markDone(kRecommend, 8);
    if (StoreRecommendListCell* row = firstRecommendRow()) row->dicisionMenuTapped();
}

void StoreSetOnigiriLayer::touchedTutorial_5_8_2(Node*)
{
    tutorial_.resetTapCount();
    TutorialStageEnds::abandonRecommend("a recipe of the first recommended set is not owned");
    TutorialGuide::endStage(kRecommend);
}

void StoreSetOnigiriLayer::touchedTutorial_5_9(Node*)
{
    Tutorial::markDone(kRecommend, 9);
    tutorial_.resetTapCount();
    touchedSale(this);
}
