#pragma once

#include <string>

#include "bridge/Activity.h"

// The phone's activity as a browser page plays it (the page's side lives in shell.js, under
// Module.activity). Ads show nothing; an offer wall is not available, as on the desktop, and
// the game says so. Analytics events and the leaderboard's score are kept in the browser's
// storage. A share goes to the browser's share sheet with the item's picture where it has one,
// else the picture is downloaded; its outcome comes back through NativeInterface::didTwitter.
// The end of an event becomes a browser notification while the page is hidden, if the player
// allowed them.
class WebActivity : public Activity {
public:
    void launchTwitter(int kind, int value, const std::string& text, const std::string& detail) override;
    void showAd() override {}
    void showGenuineAd(int) override {}
    void showIconAd(int) override {}
    void genuineAdPreparation() override {}
    void showAppliPromotion() override {}
    void showOptionalAdRank() override {}
    void showExitAd() override {}
    void showTapJoyWall() override;
    void showAppDriverWall() override;
    void rankingLeaderBoard(int) override {}
    void rankingReportScore(int score, int board) override;
    void reportFlurryWithEvent(const std::string& name) override;
    void setAmoadButton(int, bool, float, float, float, float) override {}
    void notifyEvent(int kind, const std::string& text) override;
    void scheduleEventNotice(int kind, int seconds, const std::string& text) override;
    void cancelEventNotices() override;
};
