#pragma once

#include <functional>
#include <string>

#include "kit/WindowAlertLayer.h"

// What the activity says of a control it answers itself (on the desktop: where a share was
// saved, the player's best total for the ranking, no other apps to show): a window with one OK
// on a dimmed screen, in the confirmation window's place; nothing when one is open already.
// What it asks (the desktop's offer to leave the game) has a yes and a no button instead.
class ActivityNotice : public WindowAlertLayer {
public:
    enum Tag {
        kTagMessage = 4,
        kTagOk = 5,
        kTagNo = 6,
        kTagMenu = 7,
    };

    // Lets the activity's notices and questions open the window.
    static void install();
    static engine::Ptr<ActivityNotice> show(const std::string& text);
    // The question: yes runs `onYes`, then closes the window; no only closes it.
    static engine::Ptr<ActivityNotice> ask(const std::string& text, std::function<void()> onYes);

    bool init(const std::string& text, std::function<void()> onYes = nullptr);
    std::string kind() const override { return "ActivityNotice"; }
};
