#pragma once

namespace engine {
class Node;
}

// The screens an item card acts for, found among the ancestors of the node that opened it, so
// the card (beside the shop and the lab) knows them without knowing the lab's classes.

// The recipe book and the lab's order list (RecipeLayer): a purchase with coins, and the
// tutorial's next balloon once the card has closed.
class RecipeListCardTarget {
public:
    virtual ~RecipeListCardTarget() = default;
    virtual void menuBuyOnigiriCoinRecipe(engine::Node* sender) = 0;
    virtual void menuCancelCallback(engine::Node* sender) = 0;
    virtual void createTutorial(engine::Node* sender = nullptr) = 0;
};

// The lab's main screen (StudyMainLayer): ordering a research, buying from its order list and
// taking a new recipe.
class ResearchCardTarget {
public:
    virtual ~ResearchCardTarget() = default;
    virtual void touchedOrderRecipe22(engine::Node* sender) = 0;
    virtual void menuConfirmUseCoin(engine::Node* sender) = 0;
    virtual void menuCancelCallback(engine::Node* sender) = 0;
    virtual void menuBuyOnigiriCoinRecipe(engine::Node* sender) = 0;
    virtual void menuCancelBuyCallback(engine::Node* sender) = 0;
    virtual void menuReceive(engine::Node* sender) = 0;
    // The order list open on the screen; null when none is.
    virtual RecipeListCardTarget* openOrderList() const = 0;
};
