#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/Activity.h"

// The game's only way to the device-side activity. Every call is logged in the form the
// `calls` script command prints (`reportFlurryWithEvent("T_GAME_START")`) and passed to the
// installed activity; without one the call is skipped with a log line.
class NativeInterface {
public:
    static void launchTwitter(int kind, int value, const std::string& text, const std::string& detail);
    static void showAd(bool on);
    static void showGenuineAd(int n);
    static void showIconAd(int n);
    static void genuineAdPreparation();
    static void showAppliPromotion();
    static void showOptionalAdRank();
    static void showExitAd();
    static void showTapJoyWall();
    static void showAppDriverWall();
    static void leaderBoard();
    static void reportScoreAndroid(int score);
    static void reportFlurryWithEvent(const std::string& name);
    static void setAmoadButton(int n, bool visible, float x, float y, float w, float h);

    // The events the player waits for, as notifyEvent and scheduleEventNotice name them.
    static constexpr int kEventSaleEnded = 1;
    static constexpr int kEventStaffWentHome = 2;
    static constexpr int kEventResearchEnded = 3;
    static constexpr int kEventAssistantWentHome = 4;
    static void notifyEvent(int kind, const std::string& text);
    static void scheduleEventNotice(int kind, int seconds, const std::string& text);
    static void cancelEventNotices();

    // Callbacks from the activity, safe from any thread: each is handed to the game thread
    // and runs at the start of the next frame.
    static void didTwitter(bool success);
    static void addRewardPoint(int points);
    static void continueToGame(int points);
    // The activity has no offer wall to show (the desktop stand-in): the game tells the player.
    static void offerWallUnavailable();
    // The player opened the game from the notice of event `kind` (a click on the notification).
    static void noticeOpened(int kind);
    // Whether the installed activity shows offer walls (false when none is installed).
    static bool hasOfferWalls();
    // Whether the installed activity shows a banner under the tab bar (false when none is installed).
    static bool showsBanner();
    // The activity answers a control itself with a few words for the player (the desktop's
    // share, ranking and promotion): the game shows them.
    static void activityNotice(const std::string& text);
    // The activity asks the player a yes-or-no question of its own (the desktop's offer to leave
    // the game): the game shows it, and runs `onYes` when the answer is yes.
    static void activityQuestion(const std::string& text, std::function<void()> onYes);

    // What the game does with those callbacks (set by the game's screens and handlers).
    static void setTweetHandler(std::function<void(bool success)> handler);
    static void setRewardPointHandler(std::function<void(int points)> handler);
    static void setOfferWallUnavailableHandler(std::function<void()> handler);
    static void setNoticeOpenedHandler(std::function<void(int kind)> handler);
    static void setActivityNoticeHandler(std::function<void(const std::string& text)> handler);
    static void setActivityQuestionHandler(
        std::function<void(const std::string& text, std::function<void()> onYes)> handler);

    static void installActivity(std::shared_ptr<Activity> activity);
    // The calls since the last takeCalls().
    static std::vector<std::string> takeCalls();
    // Forgets the handlers and the call log (a clean restart); the activity stays.
    static void reset();
};
