#pragma once

#include "engine/scene/Layer.h"
#include "kit/AlertHandler.h"
#include "tutorial/TutorialScript.h"

// The takings of a collected sale ("売り上げ総額" and the amount) on a white veil over the whole
// game. It adds itself to the main game scene and swallows every touch; a touch that ends
// closes it and runs the callback (unless the tutorial holds it open).
class ResultLayer : public engine::ColorLayer {
public:
    // Tag and z on the main game scene: over the dialogs, under the tutorial's blocker and
    // balloon (which the tutorial lays over the result).
    static constexpr int kTagResult = 10001;
    enum Tag {
        kTagWindow = 1,
        kTagHeading = 2,
        kTagAmount = 3,
        kTagCat = 4,
    };

    // Null when no scene runs or the window picture is missing.
    static engine::Ptr<ResultLayer> create(int amount, engine::Node* target, AlertHandler callback);
    // The result as a tutorial present of `amount` money under `title`: held open, with the
    // present's sound and confetti and, while the tutorial waits for it, a pointer that closes
    // it. The callback books the money.
    static engine::Ptr<ResultLayer> createPresent(int amount, const std::string& title, engine::Node* target,
                                                  AlertHandler callback);
    bool init(int amount, engine::Node* target, AlertHandler callback);
    std::string kind() const override { return "ResultLayer"; }

    // Runs the callback with the result, plays the button sound, removes the overlay and gives
    // the touches back. Does nothing the second time.
    void closeResultLayer(engine::Node* sender = nullptr);

    // While set, a touch does not close the result (a tutorial pointer decides).
    void setTutorialLock(bool locked) { tutorialLock_ = locked; }
    bool isTutorialLocked() const { return tutorialLock_; }
    void setHeading(const std::string& text);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The back key closes the result as a touch would.
    void onBackKey() override;
    void cleanup() override;

private:
    // The result's part in the tutorial (ResultLayerTutorial.cpp).
    friend struct ResultLayerTutorial;

    // When the tutorial waits for this result (the takings of its first sale, or a present), it
    // is held open and dressed as a present, and a balloon points at its window.
    void pointForTutorial(TutorialPlace place);

    engine::Ptr<engine::Node> target_;  // kept alive while the result may still call it
    AlertHandler callback_;
    bool tutorialLock_ = false;
    bool closed_ = false;
};
