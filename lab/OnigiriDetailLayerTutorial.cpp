// The item card's part in the tutorial: the order card points at its order button, and the
// card of a new recipe and a card opened from the recipe book are outlined whole.

#include "kit/TutorialGuide.h"
#include "lab/OnigiriDetailLayer.h"
#include "lab/OnigiriDetailLayerTags.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyMainLayer.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
namespace Tags = OnigiriDetailLayerTags;

namespace {
constexpr int kOpening = Tutorial::kOpening;

TutorialPlace placeOf(int style)
{
    switch (style) {
        case OnigiriDetailLayer::kStyleOrder:
            return TutorialPlace::kOrderCard;
        case OnigiriDetailLayer::kStyleResearched:
            return TutorialPlace::kNewRecipeCard;
        default:
            return TutorialPlace::kItemCard;
    }
}

template <class T>
T* ancestor(Node* from)
{
    for (Node* n = from; n; n = n->parent())
        if (auto* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}
}  // namespace

void OnigiriDetailLayer::createTutorial()
{
    const TutorialStep* step = TutorialScript::dueDialogStep(placeOf(style_));
    if (!step) return;
    const TutorialLine& line = TutorialScript::lineFor(*step, 1);
    Node* menu = getChildByTag(Tags::kMenu);
    const int button = line.control == TutorialControl::kBuyButton ? Tags::kBuyButton : Tags::kOrderButton;
    Node* target = line.control == TutorialControl::kWholeWindow ? getChildByTag(Tags::kWindow)
                   : menu                                        ? menu->getChildByTag(button)
                                                                 : nullptr;
    if (!target) return;
    static const TutorialHandlerEntry<OnigiriDetailLayer> entries[] = {
        {kOpening, 103, 0, &OnigiriDetailLayer::touchedTutorial_1_103},
        {kOpening, 108, 0, &OnigiriDetailLayer::touchedTutorial_1_108},
        {kOpening, 202, 0, &OnigiriDetailLayer::touchedTutorial_1_202},
        // --- the coins stage ---
        {Tutorial::kCoins, 5, 0, &OnigiriDetailLayer::touchedTutorial_2_5},
        {Tutorial::kCoins, 7, 0, &OnigiriDetailLayer::touchedTutorial_2_7},
        // --- the recommended-order stage ---
        {Tutorial::kRecommendOrder, 5, 0, &OnigiriDetailLayer::touchedTutorial_6_5},
    };
    // The card covers the screen from the origin: a place on it is a place on the screen.
    TutorialGuide::point(*step, this, target->parent()->convertToWorldSpace(target->position()),
                         tutorialHandlerFor(this, *step, entries));
}

void OnigiriDetailLayer::touchedTutorial_1_103(Node*)
{
    Tutorial::markDone(kOpening, 103);
    Node* menu = getChildByTag(Tags::kMenu);
    menuTapped(menu ? menu->getChildByTag(Tags::kOrderButton) : nullptr);
}

void OnigiriDetailLayer::touchedTutorial_1_108(Node*)
{
    engine::Ptr<OnigiriDetailLayer> self(this);
    Tutorial::markDone(kOpening, 108);
    dismiss();
}

void OnigiriDetailLayer::touchedTutorial_1_202(Node*)
{
    engine::Ptr<OnigiriDetailLayer> self(this);
    Tutorial::markDone(kOpening, 202);
    engine::Ptr<RecipeLayer> book(ancestor<RecipeLayer>(from_.get()));
    dismiss();
    // Back on the recipe book, whose next balloon follows.
    if (book && style_ != kStyleOrder && style_ != kStyleResearched) book->createTutorial();
}

// --- the coins stage ---------------------------------------------------------------------------

void OnigiriDetailLayer::touchedTutorial_2_5(Node*)
{
    Tutorial::markDone(Tutorial::kCoins, 5);
    Node* menu = getChildByTag(Tags::kMenu);
    menuTapped(menu ? menu->getChildByTag(Tags::kBuyButton) : nullptr);
}

void OnigiriDetailLayer::touchedTutorial_2_7(Node*)
{
    engine::Ptr<OnigiriDetailLayer> self(this);
    Tutorial::markDone(Tutorial::kCoins, 7);
    if (Node* menu = getChildByTag(Tags::kMenu))
        if (Node* share = menu->getChildByTag(Tags::kShareButton)) share->removeFromParent();
    // The order list's closing talk follows on the list the card was opened over.
    engine::Ptr<RecipeLayer> list(ancestor<RecipeLayer>(from_.get()));
    if (!list)
        if (StudyMainLayer* lab = ancestor<StudyMainLayer>(from_.get())) list = lab->getRecipeLayer();
    dismiss();
    if (list) list->createTutorial();
}

// --- the recommended-order stage ---------------------------------------------------------------

void OnigiriDetailLayer::touchedTutorial_6_5(Node*)
{
    Tutorial::markDone(Tutorial::kRecommendOrder, 5);
    Node* menu = getChildByTag(Tags::kMenu);
    menuTapped(menu ? menu->getChildByTag(Tags::kOrderButton) : nullptr);
}
