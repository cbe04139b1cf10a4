#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "bridge/Activity.h"
#include "catalogue/CodeTexts.h"
#include "engine/core/PrivateFile.h"
#include "platform/notify/Notifier.h"

// The desktop stand-in for the phone's activity. Ads show nothing; an offer wall is not
// available: opening one is noted in events.log and reported back through
// NativeInterface::offerWallUnavailable, so the game can tell the player. Analytics events are
// appended to events.log (one JSON line each); a share is saved under shares/
// (its text, and a copy of its picture) and its outcome reported back through
// NativeInterface::didTwitter, its text written out for the player; the leaderboard keeps the
// last reported score in leaderboard.txt and shows it as the player's best. What the desktop
// answers itself (a share saved, the best total, no other apps) is told through
// NativeInterface::activityNotice. Everything lives in the game's data folder, readable by the player only and
// never written through a link planted at a file's name or as shares/. The end of an event the player
// waits for becomes a desktop notification, but only while the window is minimised or not
// focused: whoever looks at the game sees it there.
class DesktopActivity : public Activity {
public:
    // The summary line of every notification.
    static constexpr const char* kNoticeSummary = CodeTexts::marked("ゆげみ屋");

    // Without a notifier (headless runs) events are only logged by the bridge.
    explicit DesktopActivity(std::filesystem::path dataFolder, std::shared_ptr<Notifier> notifier = nullptr);

    // What the window reports: focused or not, minimised or not. A new window counts as looked at.
    void setFocused(bool focused) { focused_ = focused; }
    void setMinimised(bool minimised) { minimised_ = minimised; }
    bool isLookedAt() const { return focused_ && !minimised_; }
    // The player looks at the game again: what the desktop still shows of it is taken back.
    void withdrawShownNotices();

    void launchTwitter(int kind, int value, const std::string& text, const std::string& detail) override;
    void showAd() override {}
    void showGenuineAd(int) override {}
    void showIconAd(int) override {}
    void genuineAdPreparation() override {}
    // No other apps to show: the player is told so.
    void showAppliPromotion() override;
    void showOptionalAdRank() override {}
    // No exit advertisement: the title's back key asks whether to leave the game, and yes quits.
    void showExitAd() override;
    void showTapJoyWall() override;
    void showAppDriverWall() override;
    // No world ranking: the player's own best total, from leaderboard.txt.
    void rankingLeaderBoard(int board) override;
    void rankingReportScore(int score, int board) override;
    void reportFlurryWithEvent(const std::string& name) override;
    void setAmoadButton(int, bool, float, float, float, float) override {}
    void notifyEvent(int kind, const std::string& text) override;
    void scheduleEventNotice(int kind, int seconds, const std::string& text) override;
    void cancelEventNotices() override;

private:
    // A path as the player reads it: the home folder as "~".
    static std::string shownPath(const std::filesystem::path& path);
    // Writes a file of the data folder (made if missing); false, and a line in the log, when
    // it could not (a link planted at its name is refused).
    bool writeFile(const std::filesystem::path& file, const std::string& bytes, engine::PrivateFile::Mode mode);
    static bool readPlainFile(const std::filesystem::path& file, std::string& bytes, std::string& error);
    // Appends one JSON object (without its braces) and the time to events.log.
    void appendEvent(const std::string& fields);
    void openOfferWall(const std::string& call);

    std::filesystem::path folder_;
    std::shared_ptr<Notifier> notifier_;
    std::atomic<bool> focused_{true};
    std::atomic<bool> minimised_{false};
};
