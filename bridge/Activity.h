#pragma once

#include <string>

// The device-side host of the game: ads, sharing, the leaderboard, analytics and offer
// walls. On the desktop a stand-in implements it (platform/); a phone build would put its
// activity behind the same methods. Nothing comes back from a call; results arrive later
// through NativeInterface's callbacks.
class Activity {
public:
    virtual ~Activity() = default;
    virtual void launchTwitter(int kind, int value, const std::string& text, const std::string& detail) = 0;
    virtual void showAd() = 0;
    virtual void showGenuineAd(int n) = 0;
    virtual void showIconAd(int n) = 0;
    virtual void genuineAdPreparation() = 0;
    virtual void showAppliPromotion() = 0;
    virtual void showOptionalAdRank() = 0;
    virtual void showExitAd() = 0;
    virtual void showTapJoyWall() = 0;
    virtual void showAppDriverWall() = 0;
    virtual void rankingLeaderBoard(int board) = 0;
    virtual void rankingReportScore(int score, int board) = 0;
    virtual void reportFlurryWithEvent(const std::string& name) = 0;
    virtual void setAmoadButton(int n, bool visible, float x, float y, float w, float h) = 0;
};
