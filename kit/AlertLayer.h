#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "kit/AlertHandler.h"
#include "kit/PointerPlacement.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The speech balloon of the tutorial and of the result and present dialogs: a balloon of three
// pieces with the text, the shopkeeper standing by it, and an OK button (with a pointing hand)
// plus an optional cancel button. It lives on the main game scene above the touch blocker,
// which it creates when none is there and leaves in place when it closes.
class AlertLayer : public engine::ColorLayer {
public:
    enum Tag {
        kTagOutline = 1,
        kTagTop = 2,
        kTagBottom = 3,
        kTagMiddle = 4,
        kTagCharacter = 5,
        kTagText = 6,
        kTagOk = 7,
        kTagCancel = 8,
        kTagMenu = 9,
        kTagConfetti = 10,
    };
    // Where the balloon stands.
    enum Position {
        kPositionTop = 0,
        kPositionCentre = 1,
        kPositionLow = 2,
        kPositionAboveTabBar = 3,
    };

    // Builds the balloon and adds it to the main game scene (tag and z 20001); null when no
    // scene runs or the balloon's middle picture is missing. An empty text makes a balloon of
    // buttons only. The OK copy is drawn at `okScale` (the size of the control it stands over);
    // the cancel position and scale are accepted and not used.
    static engine::Ptr<AlertLayer> create(const std::string& text, engine::Node* target, int position,
                                          bool pointerBelow, bool tapAnywhere, bool outlineOnly,
                                          const std::string& okPicture, AlertHandler okHandler,
                                          engine::Point okPosition, float okScale, const std::string& cancelPicture,
                                          AlertHandler cancelHandler, engine::Point cancelPosition, float cancelScale);
    static engine::Ptr<AlertLayer> create(const std::string& text, engine::Node* target, int position,
                                          bool pointerBelow, bool tapAnywhere, bool outlineOnly,
                                          const std::string& okPicture, AlertHandler okHandler,
                                          engine::Point okPosition, float okScale);
    bool init(const std::string& text, engine::Node* target, int position, bool pointerBelow, bool tapAnywhere,
              bool outlineOnly, const std::string& okPicture, AlertHandler okHandler, engine::Point okPosition,
              float okScale, const std::string& cancelPicture, AlertHandler cancelHandler);
    std::string kind() const override { return "AlertLayer"; }

    // The OK handler with the balloon (when given), then menuAlertClose.
    void menuAlertOK(engine::Node* sender);
    // Closes the balloon; a sender tagged 8 then calls the cancel handler with the balloon.
    void menuAlertClose(engine::Node* sender);
    // Takes the balloon off the scene without calling any handler.
    void removeAlert();
    // A pulsing blue arrow hung from `point` and pointing down, bobbing down and back; turned
    // `upwards`, it stands on `point`, points up and bobs up. Shrunk towards `size` where it
    // would leave the screen. Returns the arrow (null when its pictures are missing).
    engine::Sprite* createBlueArrow(engine::Point point, engine::Size size, bool upwards = false);
    // Confetti falling from above the top of the screen.
    void createCongratulations();
    // Moves the balloon and its character, where there is room, off the controls at `points`
    // (the others its stage needs on this screen), still clear of the control pointed at.
    void keepClearOfControlsAt(const std::vector<engine::Point>& points);

    const std::string& text() const { return text_; }
    // The node whose handlers the balloon calls; null once it has closed.
    engine::Node* target() const { return target_.get(); }
    bool isTapAnywhere() const { return tapAnywhere_; }

    // From now on the back key closes a tap-anywhere balloon as a tap would (a locked button's
    // hint; a tutorial's balloon never gives the key this).
    void letBackKeyClose() { setBackKeyEnabled(true); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    void cleanup() override;

private:
    void buildText(engine::Sprite* middle, int position);
    void buildCharacter(engine::Sprite* top, engine::Sprite* bottom, int position);
    void buildButtons(engine::Sprite* middle, bool pointerBelow, bool outlineOnly, const std::string& okPicture,
                      engine::Point okPosition, float okScale, const std::string& cancelPicture);
    void buildOutline(engine::Node* button, engine::Point okPosition);
    // The balloon's pieces, middle and ends.
    engine::Rect balloonBox() const;
    // The box of the character standing at the balloon's other end.
    engine::Rect otherEnd(const engine::Rect& character) const;
    // Puts the balloon where neither it nor its character covers the control pointed at and its
    // pointer, nor the controls to keep clear: the place asked for when it is clear, else the
    // first of the others that is (clear of the pointed control at least), else the place asked.
    void arrange();
    // Puts the pointer at its `pointerPlace`-th place and the character where it keeps clear.
    void settle(size_t pointerPlace, const std::vector<engine::Rect>& keepClear);
    // The character stands at the end of the balloon that is clear of `rects` (its tail turned to
    // it) and hides when neither end is.
    void standCharacter(const std::vector<engine::Rect>& rects);
    static void keepLinesOfFullWidth(engine::Label& label, float fullWrap);
    static void avoidLoneCharacter(engine::Label& label);
    // The pointing hand for a balloon without a control pointed at on the screen (a dialog's
    // centred button): below or above it, as asked.
    void buildPointer(engine::Node* button, bool pointerBelow);
    // The pointing hand for a control on the screen at `at`: its tip on the control, its hand
    // clear of the other controls where it can be (PointerPlacement).
    void placePointer(engine::Node* button, bool pointerBelow, engine::Point at);
    // Takes the balloon off its parent; false when it was already closed.
    bool detach();

    engine::Ptr<engine::Node> target_;  // kept alive while the balloon may still call it
    AlertHandler okHandler_;
    AlertHandler cancelHandler_;
    std::string text_;
    bool tapAnywhere_ = false;
    bool closed_ = false;
    int position_ = kPositionCentre;  // the place asked for
    int builtAt_ = kPositionCentre;   // the place the balloon stands at
    // The copy of the control pointed at on the screen, the places its pointer may take (best
    // first) and the pointer itself (a child of the copy), and the other controls to keep clear of.
    std::optional<engine::Rect> pointedBox_;
    std::vector<PointerPlacement::Place> pointerPlaces_;
    engine::Node* pointer_ = nullptr;
    float pointerScale_ = 1;
    engine::Rect pointerControl_;
    std::vector<engine::Rect> alsoClear_;
    // The top bar's task button and the tabs, which the balloon and its character keep clear of.
    std::vector<engine::Rect> shellButtons_;
};
