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
    // Something the player waits for is over (NativeInterface's event kinds); the host tells the
    // player only when they are not looking at the game.
    virtual void notifyEvent(int kind, const std::string& text) = 0;
    // The same for an event still to come, `seconds` from now, while the game is in the
    // background and its clock stands still; cancelEventNotices takes every one back.
    virtual void scheduleEventNotice(int kind, int seconds, const std::string& text) = 0;
    virtual void cancelEventNotices() = 0;
    // Whether the host shows offer walls that pay reward points. A host without them (the
    // desktop, the browser) gets the daily objectives' stand-ins for the offer-wall ones.
    virtual bool hasOfferWalls() const { return false; }
    // Whether the host shows a banner advertisement in the band under the tab bar. A host
    // without banners (the desktop, the browser) leaves the band to the game's own footer.
    virtual bool showsBanner() const { return false; }
};
