#pragma once

#include <functional>
#include <string>

// The desktop's notification service, as the desktop activity uses it. Calls return at once:
// whatever talks to the desktop does so away from the game thread, so a slow or hung service
// never holds up a frame.
class Notifier {
public:
    struct Notice {
        std::string summary;
        std::string body;
        int kind = 0;             // the event it tells of (NativeInterface's kEvent...), 0 for none
        std::string action = {};  // the label of a click on it, where a service shows one
        bool operator==(const Notice&) const = default;
    };

    virtual ~Notifier() = default;
    // Shows `notice` after `delaySeconds` (0: now), unless cancelPending comes first.
    virtual void show(const Notice& notice, double delaySeconds) = 0;
    // Drops every notice still waiting for its time.
    virtual void cancelPending() = 0;
    // Takes back the notices shown and not yet dismissed (the player is back in the game).
    virtual void withdrawShown() {}
    // Called, on whatever thread the service answers on, when the player clicks a notice this
    // game showed; with the notice's kind.
    using Activation = std::function<void(int kind)>;
    virtual void setActivationHandler(Activation handler) {}
};
