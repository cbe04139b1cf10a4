/*
 * Turns the game's calls to the phone's activity into files in one folder and into desktop
 * notifications. Analytics events and offer walls both go through appendEvent() as JSON lines,
 * while scores and shares write files of their own. Shares and offer walls also answer the game
 * through NativeInterface before the call returns. The notifier may be null, and the notice
 * methods then do nothing.
 */
#include "platform/DesktopActivity.h"

#include <ctime>
#include <fstream>

#include "bridge/NativeInterface.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace

DesktopActivity::DesktopActivity(fs::path dataFolder, std::shared_ptr<Notifier> notifier)
    : folder_(std::move(dataFolder)), notifier_(std::move(notifier))
{
}

void DesktopActivity::notifyEvent(int, const std::string& text)
{
    // A window that is visible but not focused still gets the notice, since isLookedAt() needs
    // both conditions. The 0 stands where scheduleEventNotice() passes its seconds.
    if (notifier_ && !isLookedAt()) notifier_->show({kNoticeSummary, text}, 0);
}

void DesktopActivity::scheduleEventNotice(int, int seconds, const std::string& text)
{
    // Handed over while the game is in the background; taken back when it returns.
    if (!notifier_) return;
    engine::logLine("notifications", "the game is in the background: its event ends in " + std::to_string(seconds) +
                                         " s and will be shown then");
    // isLookedAt() is not asked here, unlike in notifyEvent(): the notice is for later, and
    // cancelEventNotices() withdraws it.
    notifier_->show({kNoticeSummary, text}, seconds);
}

void DesktopActivity::cancelEventNotices()
{
    if (notifier_) notifier_->cancelPending();
}

// `fields` goes in as it is, so callers must pass finished JSON members with their strings already
// through jsonString().
void DesktopActivity::appendEvent(const std::string& fields)
{
    std::error_code ec;
    // An existing folder is no error. If it cannot be made, opening the file fails as well and the
    // stream test below logs it.
    fs::create_directories(folder_, ec);
    std::ofstream out(folder_ / "events.log", std::ios::app);
    out << "{\"time\":" << std::time(nullptr) << "," << fields << "}\n";
    if (!out) engine::logLine("activity", "could not append to " + (folder_ / "events.log").string());
}

void DesktopActivity::reportFlurryWithEvent(const std::string& name)
{
    appendEvent("\"event\":" + jsonString(name));
}

void DesktopActivity::openOfferWall(const std::string& call)
{
    // Kept apart from the analytics events by its key: the call that would have opened a wall.
    appendEvent("\"call\":" + jsonString(call) + ",\"shown\":false");
    NativeInterface::offerWallUnavailable();
}

void DesktopActivity::showTapJoyWall()
{
    openOfferWall("showTapJoyWall");
}
void DesktopActivity::showAppDriverWall()
{
    openOfferWall("showAppDriverWall");
}

void DesktopActivity::rankingReportScore(int score, int board)
{
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Truncating drops the former line, so a new report replaces the old one even when it is lower
    // or for another board.
    std::ofstream out(folder_ / "leaderboard.txt", std::ios::trunc);
    out << "board " << board << " score " << score << "\n";
}

void DesktopActivity::launchTwitter(int kind, int value, const std::string& text, const std::string& detail)
{
    std::error_code ec;
    fs::path shares = folder_ / "shares";
    fs::create_directories(shares, ec);
    // A running number keeps two shares of the same second apart.
    static int sequence = 0;
    // The second share of a run, with kind 3 and value 5, is named share-TIME-2-3-5. The number
    // restarts with the program, and the time keeps runs apart.
    std::string stem = "share-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(++sequence) + "-" +
                       std::to_string(kind) + "-" + std::to_string(value);
    std::ofstream out(shares / (stem + ".txt"), std::ios::trunc);
    out << text << "\n";
    // Closing flushes the text, so a late write error is in the stream's state before `ok` is
    // taken.
    out.close();
    bool ok = !ec && static_cast<bool>(out);
    // An empty `detail` means a share without a picture, and the text alone decides the outcome.
    // If the picture fails, the text file stays but the share is reported as failed.
    if (ok && !detail.empty()) {
        // Only a picture the game itself saved is copied; the name inside shares/ is ours.
        fs::path picture(detail);
        if (fs::is_regular_file(picture, ec)) {
            fs::copy_file(picture, shares / (stem + picture.extension().string()), fs::copy_options::overwrite_existing,
                          ec);
            ok = !ec;
        } else {
            ok = false;
        }
    }
    engine::logLine("activity", std::string("share saved in ") + shares.string() + (ok ? "" : " (failed)"));
    NativeInterface::didTwitter(ok);
}
