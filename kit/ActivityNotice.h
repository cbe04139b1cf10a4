#pragma once

#include <string>

#include "kit/WindowAlertLayer.h"

// What the activity says of a control it answers itself (on the desktop: where a share was
// saved, the player's best total for the ranking, no other apps to show): a window with one OK
// on a dimmed screen, in the confirmation window's place; nothing when one is open already.
class ActivityNotice : public WindowAlertLayer {
public:
    enum Tag {
        kTagMessage = 4,
        kTagOk = 5,
        kTagMenu = 7,
    };

    // Lets the activity's notices open the window.
    static void install();
    static engine::Ptr<ActivityNotice> show(const std::string& text);

    bool init(const std::string& text);
    std::string kind() const override { return "ActivityNotice"; }
};
