#pragma once

#include <functional>
#include <string>

#include "common/OverlayTags.h"
#include "engine/scene/Layer.h"

// A modal dialog on the main scene telling the player they receive coins; a tap anywhere
// closes it and only then pays. Tag 20004 is an attained objective's present (with the
// "目標達成！！" line), tag 10000 a tutorial gift.
class PresentOnigiriCoinLayer : public engine::ColorLayer {
public:
    // Called with the dialog when it closes, before the coins are paid.
    using Handler = std::function<void(engine::Node* sender)>;

    enum Tag { kTagWindow = 1, kTagAttained = 2, kTagText = 3, kTagCoins = 4, kTagCoinPicture = 5, kTagConfetti = 6 };
    static constexpr int kTagObjectivePresent = OverlayTags::kPresentCoin;
    static constexpr int kTagTutorialGift = OverlayTags::kWarningWindow;
    static constexpr int kObjectivePriority = -130;
    static constexpr int kGiftPriority = -128;
    static constexpr uint8_t kVeilOpacity = 200;

    // Builds the dialog and adds it to the main scene with z and tag `tag`; null when there is
    // no main scene. `target` and `selector` may be empty; the selector runs only with a target.
    static engine::Ptr<PresentOnigiriCoinLayer> create(const std::string& text, int coins, int tag,
                                                       engine::Node* target, Handler selector);
    bool init(const std::string& text, int coins, int tag, engine::Node* target, Handler selector);
    std::string kind() const override { return "PresentOnigiriCoinLayer"; }

    // What closing pays, instead of the shown coins through the wallet (an objective's present
    // pays off what its attainment left owed).
    void setPayment(std::function<void()> pay) { pay_ = std::move(pay); }
    // Calls the handler and pays, both in one commit, then removes the dialog; later calls do
    // nothing.
    void closePresentOnigiriCoinLayer();
    int coins() const { return coins_; }
    bool isClosed() const { return closed_; }

    // Whether the tutorial is at a step that points the player at the dialog (stage 2 at its
    // first step, stage 8 at its third).
    static bool isTutorialGuideDue();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override { closePresentOnigiriCoinLayer(); }
    // The back key closes the present as a touch would.
    void onBackKey() override;

private:
    void buildWindow(const std::string& text);
    void openTutorialGuide();

    int coins_ = 0;
    int tag_ = 0;
    engine::Node* target_ = nullptr;  // not owned: the main scene or a screen beneath the dialog
    Handler selector_;
    std::function<void()> pay_;
    bool closed_ = false;
};
