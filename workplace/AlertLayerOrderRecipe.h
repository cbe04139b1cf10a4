#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kit/AlertHandler.h"

// The confirmation of an order: the question with the research's planned time, yes and no, and
// (once time savings are unlocked) a coin button that makes the research certain. A modal layer
// on the main game scene; each button calls its handler on the target and closes the dialog.
class AlertLayerOrderRecipe : public engine::ColorLayer {
public:
    // With the coin button when `coinHandler` is given (and time savings are unlocked); without
    // a cancel handler the yes button stands alone. Null when no scene runs or the window
    // picture is missing.
    static engine::Ptr<AlertLayerOrderRecipe> create(const std::string& message, engine::Node* target, int coinPrice,
                                                     AlertHandler coinHandler, const std::string& okLabel,
                                                     AlertHandler okHandler, const std::string& cancelLabel,
                                                     AlertHandler cancelHandler);
    static engine::Ptr<AlertLayerOrderRecipe> create(const std::string& message, engine::Node* target,
                                                     const std::string& okLabel, AlertHandler okHandler,
                                                     const std::string& cancelLabel, AlertHandler cancelHandler);
    bool init(const std::string& message, engine::Node* target, int coinPrice, AlertHandler coinHandler,
              AlertHandler okHandler, AlertHandler cancelHandler);
    std::string kind() const override { return "AlertLayerOrderRecipe"; }

    // When the tutorial waits for this order, a balloon points at the yes button
    // (AlertLayerOrderRecipeTutorial.cpp).
    void createTutorial();
    void menuCoin(engine::Node* sender);
    void menuOK(engine::Node* sender);
    void menuCancel(engine::Node* sender);
    // Plays the button sound and takes the dialog off the scene (no handler is called).
    void close();

    bool onTouchBegan(const engine::Touch& touch) override;
    void cleanup() override;

private:
    void buildButtons(bool withCoin, int coinPrice);

    engine::Ptr<engine::Node> target_;  // kept alive while the dialog may still call it
    AlertHandler coinHandler_;
    AlertHandler okHandler_;
    AlertHandler cancelHandler_;
    bool closed_ = false;
};
