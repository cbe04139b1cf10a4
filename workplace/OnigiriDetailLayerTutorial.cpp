// The item card's part in the tutorial: the order card points at its order button, the card
// of a coin-only recipe at its buy button, and the card of a new recipe and a card opened from
// the recipe book are outlined whole.

#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"
#include "workplace/ItemCardTargets.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/OnigiriDetailLayerTags.h"

using engine::Node;
using Opening = TutorialOpening;
namespace Tags = OnigiriDetailLayerTags;

namespace {
using enum Tutorial::Stage;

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

struct OnigiriDetailLayerTutorial {
    using Card = OnigiriDetailLayer;

    static Node* button(const Card& card, int tag)
    {
        Node* menu = card.getChildByTag(Tags::kMenu);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }

    static void order(Card& card) { card.menuTapped(button(card, Tags::kOrderButton)); }

    static void close(Card& card)
    {
        engine::Ptr<Card> self(&card);
        card.dismiss();
    }

    // Back on the recipe book, whose next balloon follows.
    static void closeToBook(Card& card)
    {
        engine::Ptr<Card> self(&card);
        RecipeListCardTarget* book = ancestor<RecipeListCardTarget>(card.from_.get());
        engine::Ptr<Node> keep(dynamic_cast<Node*>(book));
        card.dismiss();
        if (book && card.style_ != Card::kStyleOrder && card.style_ != Card::kStyleResearched) book->createTutorial();
    }

    // The bought recipe's card: its share button goes, and the order list's closing talk follows
    // on the list the card was opened over.
    static void closeBought(Card& card)
    {
        engine::Ptr<Card> self(&card);
        if (Node* share = button(card, Tags::kShareButton)) share->removeFromParent();
        RecipeListCardTarget* list = ancestor<RecipeListCardTarget>(card.from_.get());
        if (!list)
            if (ResearchCardTarget* lab = ancestor<ResearchCardTarget>(card.from_.get())) list = lab->openOrderList();
        engine::Ptr<Node> keep(dynamic_cast<Node*>(list));
        card.dismiss();
        if (list) list->createTutorial();
    }

    static constexpr TutorialHandlerRow<Card> kHandlers[] = {
        // --- the opening ---
        {kOpening, 103, 0, Opening::kMarkDone, &order},
        {kOpening, 108, 0, Opening::kMarkDone, &close},
        {kOpening, 202, 0, Opening::kMarkDone, &closeToBook},
        // --- the coins stage ---
        {kCoins, 5, 0, Opening::kMarkDone, [](Card& card) { card.menuTapped(button(card, Tags::kBuyButton)); }},
        {kCoins, 7, 0, Opening::kMarkDone, &closeBought},
        // --- the recommended-order stage ---
        {kRecommendOrder, 5, 0, Opening::kMarkDone, &order},
    };
};

void OnigiriDetailLayer::createTutorial()
{
    const TutorialStep* step = TutorialScript::dueDialogStep(placeOf(style_));
    if (!step) return;
    const TutorialLine& line = TutorialScript::lineFor(*step, 1);
    Node* menu = getChildByTag(Tags::kMenu);
    const int button = line.control == TutorialControls::kBuyButton ? Tags::kBuyButton : Tags::kOrderButton;
    Node* target = line.control == TutorialControls::kWholeWindow ? getChildByTag(Tags::kWindow)
                   : menu                                         ? menu->getChildByTag(button)
                                                                  : nullptr;
    if (!target) return;
    TutorialGuide::pointAt(
        *step, this, *target,
        TutorialGuide::handlerFor<OnigiriDetailLayer>(*this, *step, OnigiriDetailLayerTutorial::kHandlers));
}
