#pragma once

#include <filesystem>
#include <string>

#include "bridge/Activity.h"

// The desktop stand-in for the phone's activity. Ads show nothing; an offer wall is not
// available: opening one is noted in events.log and reported back through
// NativeInterface::offerWallUnavailable, so the game can tell the player. Analytics events are
// appended to events.log (one JSON line each); a share is saved under shares/
// (its text, and a copy of its picture) and its outcome reported back through
// NativeInterface::didTwitter; the leaderboard keeps the last reported score in
// leaderboard.txt. Everything lives in the game's data folder.
class DesktopActivity : public Activity {
public:
    explicit DesktopActivity(std::filesystem::path dataFolder);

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

private:
    // Appends one JSON object (without its braces) and the time to events.log.
    void appendEvent(const std::string& fields);
    void openOfferWall(const std::string& call);

    std::filesystem::path folder_;
};
