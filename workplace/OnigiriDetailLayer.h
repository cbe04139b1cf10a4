#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "kit/ModalLayer.h"

// The card of one item: its number, name, picture, description, popularity and price, and the
// action that fits where it was opened: order the recipe, buy it with coins, or only look.
// Every card can share the item's picture. A modal overlay on the main game scene; a touch
// that ends anywhere but on its buttons closes it.
class OnigiriDetailLayer : public ModalLayer {
public:
    enum Style {
        kStyleLook = 1,              // recipe book, set builder, shop tiles
        kStyleOrder = 2,             // the lab's order list
        kStyleResearched = 3,        // a research just succeeded
        kStyleBought = 4,            // a purchase just completed
        kStyleBuy = 5,               // recipe book, a coin-only item not owned
        kStyleBuyFromOrderList = 6,  // the lab's recommended sets, a coin-only item not owned
    };

    // Builds the card of `no` in `style` and puts it on the main game scene (replacing an open
    // one). `from` is the node the card was opened from: the recipe book's purchases and the
    // lab's orders are handled by the screen found among its ancestors. Null when `no` is no
    // item or no scene runs.
    static engine::Ptr<OnigiriDetailLayer> create(int no, int style, engine::Node* from);
    bool init(int no, int style, engine::Node* from);
    std::string kind() const override { return "OnigiriDetailLayer"; }

    int item() const { return no_; }
    int style() const { return style_; }
    const std::string& sharedPicturePath() const { return sharedPath_; }

    void setStyleCallByRecipe(int no, int style);
    void setStyleCallByOrderRecipe(int no, int style);
    // Order (1015) or buy (1016), then the card closes.
    void menuTapped(engine::Node* button);
    void setTwitterMenu();
    void twitterTouched(engine::Node* sender);
    // Renders the item's picture for sharing; false when it could not be saved.
    bool saveScreenshotCharacterSprite();
    // The sparkle of a new recipe at `point`.
    void createNewSprite(engine::Point point);
    void closeOnigiriDetailLayer();
    // When the tutorial waits for this card, a balloon points at its order button or outlines it
    // (OnigiriDetailLayerTutorial.cpp).
    void createTutorial();
    // What a touch off the buttons does: the card closes, handing back to where it came from.
    void dismiss();
    // The order dialog's question with a research of `seconds` as hours, minutes and seconds.
    static std::string orderMessage(int seconds);

    void cleanup() override;

private:
    friend struct OnigiriDetailLayerTutorial;

    // A touch off the buttons closes the card.
    void touchedOff() override { dismiss(); }

    void buildCard(bool possessed, int lockType);
    void addButton(const char* picture, int tag);
    void order();
    void buy();

    int no_ = 0;
    int style_ = kStyleLook;
    std::string sharedPath_;
    engine::Ptr<engine::Node> from_;  // where the card was opened; kept while it may call it
    bool closed_ = false;
};
