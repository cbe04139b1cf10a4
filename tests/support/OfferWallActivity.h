#pragma once

#include "bridge/Activity.h"

// A host that shows offer walls, as a phone's activity would: the daily objective that counts
// their rewards is the table's own, not its stand-in. Every other call does nothing.
class OfferWallActivity : public Activity {
public:
    void launchTwitter(int, int, const std::string&, const std::string&) override {}
    void showAd() override {}
    void showGenuineAd(int) override {}
    void showIconAd(int) override {}
    void genuineAdPreparation() override {}
    void showAppliPromotion() override {}
    void showOptionalAdRank() override {}
    void showExitAd() override {}
    void showTapJoyWall() override {}
    void showAppDriverWall() override {}
    void rankingLeaderBoard(int) override {}
    void rankingReportScore(int, int) override {}
    void reportFlurryWithEvent(const std::string&) override {}
    void setAmoadButton(int, bool, float, float, float, float) override {}
    void notifyEvent(int, const std::string&) override {}
    void scheduleEventNotice(int, int, const std::string&) override {}
    void cancelEventNotices() override {}
    bool hasOfferWalls() const override { return true; }
};
