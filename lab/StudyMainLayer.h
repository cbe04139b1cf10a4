#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kit/TutorialGuide.h"
#include "lab/StudyBook.h"
#include "lab/StudyStaffDisplay.h"
#include "workplace/ItemCardTargets.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
}  // namespace engine
class RecipeLayer;

// The lab itself: the panel, the buttons to the investment and hiring screens, the order
// button and, while a research runs, the researcher at work with the assistant, the steam and
// the timer (StudyMainView); once the timer has run out, the book that tells the outcome
// (StudyBook). The assistant corner is StudyStaffDisplay. The research lives in the save store
// only (ResearchClock); this screen draws what the clock says, and it is where an order from
// the order list and its dialogs end up.
class StudyMainLayer : public engine::Layer, public ResearchCardTarget {
public:
    static engine::Ptr<StudyMainLayer> create();
    bool init();
    std::string kind() const override { return "StudyMainLayer"; }

    // The per-frame step from the lab tab: tutorial check, assistant, then the research timer.
    void update(float dt) override;
    // Shows the balloon of the tutorial step that is due on the lab, if any.
    void createTutorial();

    void updateSale(float dt);
    void updateStaff(float dt);

    // --- the order list ---------------------------------------------------------------------
    void touchedOrderRecipe(engine::Node* sender);
    void createRecipeLayer();
    void removeRecipeLayer();
    RecipeLayer* getRecipeLayer() const;
    bool isExistRecipeLayer() const { return getRecipeLayer() != nullptr; }
    RecipeListCardTarget* openOrderList() const override;
    engine::MenuItem* getButtonOrderRecipe() const;

    // --- ordering (the order dialog's buttons and what follows) ------------------------------
    void touchedOrderRecipe22(engine::Node* sender) override;
    void touchedOrderRecipe33(engine::Node* sender);
    void menuOKCallback(engine::Node* sender);
    void menuUseCoinItemCallback(engine::Node* sender);
    void menuConfirmUseCoin(engine::Node* sender) override;
    void menuCancelCallback(engine::Node* sender) override;
    // Starts the research of the candidate; false when it did not start (the player is told why).
    bool setStudyRecipeData(bool useCoin);

    // --- buying a coin-only recipe from the order list ---------------------------------------
    void menuBuyOnigiriCoinRecipe(engine::Node* sender) override;
    void menuCancelBuyCallback(engine::Node* sender) override;

    // --- the book -------------------------------------------------------------------------
    void touchedBook(engine::Node* sender);
    void touchedReceive(engine::Node* sender);
    // The card of the new recipe was closed: the research is over.
    void menuReceive(engine::Node* sender) override;

    void touchedExtension(engine::Node* sender);
    void touchedStaff(engine::Node* sender);
    // Asks the lab tab for another screen (StudyLayerTags) and, when it was built, leaves.
    void createNextLayer(int code, bool cleanup = true);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    bool isStaffWentHome() const { return staff_.wentHome(); }
    bool isEndSoundPlayed() const { return endSoundPlayed_; }
    int tutorialTapCount() const { return tutorial_.tapCount(); }

private:
    // Shows again the card of a recipe received before a kill took its card away.
    void reopenOwedCard();
    engine::MenuItemSprite* menuItem(int tag) const;
    void setButtonsEnabled(bool enabled);
    void showSerif();
    void removeSerif();
    // The lab's part in the tutorial (StudyMainLayerTutorial.cpp).
    friend struct StudyMainLayerTutorial;

    StudyStaffDisplay staff_{*this};
    StudyBook book_{*this};
    bool endSoundPlayed_ = true;  // a research found over at creation opens silently
    TutorialGuide tutorial_;
};
