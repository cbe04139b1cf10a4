#pragma once

#include <memory>

#include "engine/runtime/Application.h"
#include "platform/DesktopActivity.h"

// Stands between the window and the game's application: passes every lifecycle hook on and
// tells the desktop activity whether the player is looking at the window (focused and not
// minimised), which decides whether the end of an event becomes a notification; when the player
// looks again, the notifications still shown are taken back.
class AttentionTracker : public engine::Application {
public:
    AttentionTracker(std::unique_ptr<engine::Application> game, std::shared_ptr<DesktopActivity> activity)
        : game_(std::move(game)), activity_(std::move(activity))
    {
    }

    bool applicationDidFinishLaunching() override { return game_->applicationDidFinishLaunching(); }
    void applicationDidEnterBackground() override
    {
        activity_->setMinimised(true);
        game_->applicationDidEnterBackground();
    }
    void applicationWillEnterForeground() override
    {
        activity_->setMinimised(false);
        if (activity_->isLookedAt()) activity_->withdrawShownNotices();
        game_->applicationWillEnterForeground();
    }
    void applicationWillResignActive() override
    {
        activity_->setFocused(false);
        game_->applicationWillResignActive();
    }
    void applicationDidBecomeActive() override
    {
        activity_->setFocused(true);
        if (activity_->isLookedAt()) activity_->withdrawShownNotices();
        game_->applicationDidBecomeActive();
    }
    void applicationWillTerminate() override { game_->applicationWillTerminate(); }

private:
    std::unique_ptr<engine::Application> game_;
    std::shared_ptr<DesktopActivity> activity_;
};
