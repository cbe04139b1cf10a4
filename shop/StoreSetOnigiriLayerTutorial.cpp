// The set builder's part in the tutorial: what it reports of itself, where its controls are,
// what each of its steps runs, stage by stage, and what showing a balloon badges.

#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "kit/MainGameScene.h"
#include "kit/TutorialBadges.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialStageEnds.h"
#include "tutorial/TutorialTargets.h"
#include "workplace/PresentRecipeLayer.h"
#include "workplace/SaleClock.h"
#include "workplace/StoreListCell.h"
#include "workplace/StoreRecommendListCell.h"

using engine::Node;
using engine::Point;
using namespace StoreSetOnigiriLayerTags;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;
// One constant serves both marks in touchedTutorial_5_7_2, so the step recorded as done and the
// present recorded as given cannot drift apart.
constexpr int kPresentStep = 7;
constexpr int kFirstRow = 0;

// The centre of `node` while it is visible (its lists hide their rows by themselves).
bool centreOf(const Node* node, Point& at)
{
    if (!node || !node->isVisible()) return false;
    at = node->worldBoundingBox().center();
    return true;
}

// The recommend stage's recipe present answers alone while it is open.
bool isRecipePresentOpen()
{
    Node* scene = mainGameSceneNode();
    return scene && scene->getChildByTag(OverlayTags::kRecipePresent);
}
}  // namespace

struct StoreSetOnigiriLayerTutorial {
    using Builder = StoreSetOnigiriLayer;

    static StoreListCell* firstListRow(const Builder& builder)
    {
        engine::TableView* list = builder.itemList();
        return list && list->isVisible() ? dynamic_cast<StoreListCell*>(list->cellAtIndex(kFirstRow)) : nullptr;
    }

    static StoreRecommendListCell* firstRecommendRow(const Builder& builder)
    {
        auto* list = dynamic_cast<engine::TableView*>(builder.getChildByTag(kTagRecommendList));
        return list && list->isVisible() ? dynamic_cast<StoreRecommendListCell*>(list->cellAtIndex(kFirstRow))
                                         : nullptr;
    }

    static TutorialFacts facts(const Builder& builder)
    {
        TutorialFacts facts;
        facts.saleStored = SaleClock::hasSale();
        facts.piecesChosen = static_cast<int>(builder.placedItems().size());
        facts.firstRowShown = firstListRow(builder) != nullptr;
        facts.recommendShown = !builder.isItemListShown() && firstRecommendRow(builder) != nullptr;
        // The recommend stage sells the first recommended set: every recipe of it must be owned.
        facts.pointable = TutorialTargets::isFirstRecommendSetOwned();
        return facts;
    }

    static bool centreIn(const Builder& builder, int menuTag, int tag, Point& at)
    {
        Node* menu = builder.getChildByTag(menuTag);
        return menu && centreOf(menu->getChildByTag(tag), at);
    }

    static const TutorialScreen<Builder>& screen()
    {
        static const TutorialControlRow<Builder> controls[] = {
            {Control::kFirstRowFirstTile,
             [](const Builder& builder, Point& at) {
                 StoreListCell* row = firstListRow(builder);
                 return row && centreOf(row->getOnigiriMenuItem(kFirstRow, 0), at);
             }},
            {Control::kSellButton,
             [](const Builder& builder, Point& at) { return centreIn(builder, kTagSaleMenu, kTagSaleButton, at); }},
            {Control::kRecommendSwitch,
             [](const Builder& builder, Point& at) {
                 Node* menu = builder.getChildByTag(kTagSwitchMenu);
                 return menu && menu->isVisible() && centreOf(menu->getChildByTag(kTagToRecommendButton), at);
             }},
            {Control::kFirstSetDecideButton,
             [](const Builder& builder, Point& at) {
                 StoreRecommendListCell* row = firstRecommendRow(builder);
                 Node* menu = row ? row->getDicisionMenu(kFirstRow) : nullptr;
                 return menu && centreOf(menu->getChildByTag(StoreRecommendListCell::kTagDecideButton), at);
             }},
        };
        static const TutorialHandlerRow<Builder> handlers[] = {
            // --- the opening ---
            {kOpening, 3, 0, Opening::kMarkDone, nullptr},
            {kOpening, 4, 1, Opening::kNone,
             [](Builder& builder) {
                 // The outlined tile takes the tap, as if the finger had reached it.
                 if (StoreListCell* row = firstListRow(builder))
                     row->onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 1, StoreListCell::kTypeSetBuilder);
             }},
            {kOpening, 4, 2, Opening::kMarkDone, [](Builder& builder) { builder.touchedSale(&builder); }},
            // --- the recommend stage ---
            {kRecommend, 6, 0, Opening::kMarkDone,
             [](Builder& builder) {
                 if (builder.isItemListShown()) builder.changeOrderList(&builder);
             }},
            {kRecommend, 7, 1, Opening::kNone, &giveRecipePresent},
            {kRecommend, 7, 2, Opening::kNone, &recipePresentTaken},
            {kRecommend, 8, 0, Opening::kResetCount,
             [](Builder& builder) {
                 // Lost since its button was pointed at, the set cannot be made: the step stays
                 // due and its closing form comes next.
                 if (!TutorialTargets::isFirstRecommendSetOwned()) return;
                 Tutorial::markDone(kRecommend, 8);
                 if (StoreRecommendListCell* row = firstRecommendRow(builder)) row->dicisionMenuTapped();
             }},
            {kRecommend, 8, 2, Opening::kResetCount,
             [](Builder&) {
                 TutorialStageEnds::abandonRecommend("a recipe of the first recommended set is not owned");
                 TutorialGuide::endStage(kRecommend);
             }},
            {kRecommend, 9, 0, Opening::kMarkDone, [](Builder& builder) { builder.touchedSale(&builder); }},
        };
        static const TutorialScreen<Builder> screen{TutorialAsking::kEveryFrame, controls, handlers, &shown};
        return screen;
    }

    // Taking the present owns the recipe and records the step in one commit. Should it not
    // open (the set names no item of the catalogue), the stage goes on and closes at step 8.
    static void giveRecipePresent(Builder& builder)
    {
        const int item = TutorialTargets::recommendPresentItem();
        if (!PresentRecipeLayer::create("", item, &builder,
                                        [target = &builder](Node*) { recipePresentTaken(*target); })) {
            engine::logLine("tutorial", "the recipe present of item " + std::to_string(item) + " could not open");
            recipePresentTaken(builder);
        }
    }

    static void recipePresentTaken(Builder& builder)
    {
        Tutorial::markDone(kRecommend, kPresentStep);
        TutorialPresents::markGiven(kRecommend, kPresentStep);
        builder.tutorial_.resetTapCount();
        builder.refreshOnigiriViewRecommend(TutorialTargets::recommendPresentItem());
    }

    static void shown(Builder& builder, const TutorialStep&, const TutorialLine& line)
    {
        if (line.runsHandler()) TutorialBadges::removeAll(builder, kTagTutorialBadge);
        if (line.effect == TutorialEffect::kRecommendBadges) badgeRecommend(builder);
    }

    // The recommend stage's talk: badges on the switch to the recommended list and on the
    // rating's stars, or on the question marks that stand for them until five are placed.
    static void badgeRecommend(Builder& builder)
    {
        TutorialBadges::removeAll(builder, kTagTutorialBadge);
        Node* menu = builder.getChildByTag(kTagSwitchMenu);
        TutorialBadges::add(builder, menu ? menu->getChildByTag(kTagToRecommendButton) : nullptr, kTagTutorialBadge);
        if (Node* box = builder.getChildByTag(kTagStarBox)) {
            Node* stars = box->getChildByTag(kTagStarSprite);
            Node* question = box->getChildByTag(kTagStarQuestion);
            TutorialBadges::add(builder, question && question->isVisible() ? question : stars, kTagTutorialBadge);
        }
    }
};

void StoreSetOnigiriLayer::createTutorial()
{
    if (isRecipePresentOpen()) return;
    tutorial_.ask(*this, TutorialPlace::kSetBuilder, StoreSetOnigiriLayerTutorial::facts(*this),
                  StoreSetOnigiriLayerTutorial::screen());
}
