#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kit/AlertHandler.h"
#include "kit/KitConstants.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// What the confirmation and the warning windows share: a full-screen layer that swallows every
// touch, a window picture in the middle, its message labels, a yes button and, when a cancel
// handler is given, a no button, and the tutorial balloon that points at the yes button.
class WindowAlertLayer : public engine::ColorLayer {
public:
    // The yes handler (when given) with the window, then menuAlertClose.
    void menuAlertOK(engine::Node* sender);
    // Plays the button sound and closes the window; the no button's sender then calls the
    // cancel handler with the window.
    void menuAlertClose(engine::Node* sender);

    bool onTouchBegan(const engine::Touch& touch) override;
    void cleanup() override;

protected:
    struct ButtonTags {
        int yes;
        int no;
        int menu;
    };
    // The veil, the window "tmp_window_<style>.png" (tag 3) and the handlers; false when the
    // window picture is missing.
    bool initWindow(engine::Color4 veil, engine::Node* target, int style, AlertHandler okHandler,
                    AlertHandler cancelHandler, ButtonTags tags);
    // The touch priority of the window and its buttons, set before initWindow (the windows' own
    // unless a window must come before the screen it opens over).
    void setWindowPriority(int priority) { priority_ = priority; }
    // What the yes button does: menuAlertOK, unless a window asks something first.
    virtual void menuAlertYes(engine::Node* sender) { menuAlertOK(sender); }
    // A label of centred lines wrapped at `wrapWidth`, centred `lift` points above the window's centre.
    engine::Label* addMessage(int tag, const std::string& text, float wrapWidth, float lift, engine::Color3 color);
    // The yes and no buttons in their menu, below the window's centre.
    void buildButtons();
    // When the tutorial waits for the player's first yes, a balloon points at the yes button
    // (WindowAlertLayerTutorial.cpp).
    void armTutorial();
    engine::Sprite* window() const;

private:
    friend struct WindowAlertLayerTutorial;

    engine::Ptr<engine::Node> target_;  // kept alive while the window may still call it
    AlertHandler okHandler_;
    AlertHandler cancelHandler_;
    ButtonTags tags_{};
    int priority_ = KitConstants::kPriorityWindow;
    bool closed_ = false;
};
