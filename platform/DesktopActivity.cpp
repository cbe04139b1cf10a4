#include "platform/DesktopActivity.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/ShareText.h"
#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"
#include "engine/runtime/Director.h"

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

// A notice of an event in the language of the moment: the game's name above the text, and
// opening the game as what a click does.
Notifier::Notice notice(const std::string& text, int kind)
{
    return {CodeTexts::shown(DesktopActivity::kNoticeSummary), text, kind, CodeTexts::shown("ゆげみ屋を開く")};
}

}  // namespace

DesktopActivity::DesktopActivity(fs::path dataFolder, std::shared_ptr<Notifier> notifier)
    : folder_(std::move(dataFolder)), notifier_(std::move(notifier))
{
}

void DesktopActivity::notifyEvent(int kind, const std::string& text)
{
    if (notifier_ && !isLookedAt()) notifier_->show(notice(text, kind), 0);
}

void DesktopActivity::withdrawShownNotices()
{
    if (notifier_) notifier_->withdrawShown();
}

void DesktopActivity::scheduleEventNotice(int kind, int seconds, const std::string& text)
{
    // Handed over while the game is in the background; taken back when it returns.
    if (!notifier_) return;
    engine::logLine("notifications", "the game is in the background: its event ends in " + std::to_string(seconds) +
                                         " s and will be shown then");
    notifier_->show(notice(text, kind), seconds);
}

void DesktopActivity::cancelEventNotices()
{
    if (notifier_) notifier_->cancelPending();
}

bool DesktopActivity::writeFile(const fs::path& file, const std::string& bytes, engine::PrivateFile::Mode mode)
{
    std::string error;
    if (engine::PrivateFile::makeFolders(folder_.string(), error) &&
        engine::PrivateFile::write(file.string(), bytes, mode, error))
        return true;
    engine::logLine("activity", "could not write (" + error + ")");
    return false;
}

void DesktopActivity::appendEvent(const std::string& fields)
{
    // One write of the whole line, so that two runs appending at once never interleave a line.
    const std::string line = "{\"time\":" + std::to_string(std::time(nullptr)) + "," + fields + "}\n";
    writeFile(folder_ / "events.log", line, engine::PrivateFile::Mode::kAppend);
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
    // Replaced whole, as a new file renamed over the old one.
    std::string error;
    const fs::path file = folder_ / "leaderboard.txt";
    if (!engine::PrivateFile::makeFolders(folder_.string(), error) ||
        !engine::PrivateFile::replace(
            file.string(), "board " + std::to_string(board) + " score " + std::to_string(score) + "\n", error))
        engine::logLine("activity", "could not write (" + error + ")");
}

void DesktopActivity::launchTwitter(int kind, int value, const std::string& text, const std::string& detail)
{
    using engine::PrivateFile::Mode;
    const fs::path shares = folder_ / "shares";
    // A running number keeps two shares of the same second apart.
    static int sequence = 0;
    std::string stem = "share-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(++sequence) + "-" +
                       std::to_string(kind) + "-" + std::to_string(value);
    std::string error;
    bool ok = engine::PrivateFile::makeFolders(folder_.string(), error) &&
              engine::PrivateFile::makeOwnFolder(shares.string(), error) &&
              engine::PrivateFile::write((shares / (stem + ".txt")).string(),
                                         ShareText::compose(kind, value, text) + "\n", Mode::kCreateNew, error);
    if (ok && !detail.empty()) {
        // Only a picture the game itself saved is copied; the name inside shares/ is ours.
        const fs::path picture(detail);
        std::string bytes;
        ok = readPlainFile(picture, bytes, error) &&
             engine::PrivateFile::write((shares / (stem + picture.extension().string())).string(), bytes,
                                        Mode::kCreateNew, error);
    }
    engine::logLine("activity",
                    std::string("share saved in ") + shares.string() + (ok ? "" : " (failed: " + error + ")"));
    // The desktop's own form of a share: the text (ready to copy) and the picture where the
    // player finds them, and a word of where.
    const std::string where = shownPath(shares);
    if (!ok)
        NativeInterface::activityNotice(CodeTexts::shown("シェアを保存できなかったよ"));
    else if (detail.empty())
        NativeInterface::activityNotice(CodeTexts::format("シェアする文を\n%s\nに保存したよ", where.c_str()));
    else
        NativeInterface::activityNotice(CodeTexts::format("シェアする文と画像を\n%s\nに保存したよ", where.c_str()));
    NativeInterface::didTwitter(ok);
}

std::string DesktopActivity::shownPath(const fs::path& path)
{
    const char* home = std::getenv("HOME");
    const std::string full = path.string();
    if (home && *home && full.rfind(std::string(home) + "/", 0) == 0) return "~" + full.substr(std::strlen(home));
    return full;
}

void DesktopActivity::rankingLeaderBoard(int)
{
    // No world ranking on the desktop: the player's own best, the last score reported.
    std::string bytes, error;
    long long best = -1;
    if (readPlainFile(folder_ / "leaderboard.txt", bytes, error)) {
        const size_t at = bytes.find("score ");
        if (at != std::string::npos) best = std::atoll(bytes.c_str() + at + 6);
    }
    NativeInterface::activityNotice(
        best < 0 ? CodeTexts::shown("ランキングはパソコン版にはないよ\nまだ売上の記録もないねえ")
                 : CodeTexts::format("ランキングはパソコン版にはないよ\nあなたの総売上は\n%sだよ",
                                     CodeTexts::money(best).c_str()));
}

void DesktopActivity::showExitAd()
{
    NativeInterface::activityQuestion(CodeTexts::shown("ゲームを終了しますか？"),
                                      [] { engine::Director::instance().end(); });
}

void DesktopActivity::showAppliPromotion()
{
    NativeInterface::activityNotice(CodeTexts::shown("ほかのアプリの紹介は\nパソコン版にはないよ"));
}

bool DesktopActivity::readPlainFile(const fs::path& file, std::string& bytes, std::string& error)
{
    int fd = engine::PrivateFile::openForReading(file.string(), error);
    if (fd < 0) {
        error = file.string() + ": " + error;
        return false;
    }
    char buffer[1 << 14];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    if (n < 0) error = file.string() + ": cannot be read";
    ::close(fd);
    return n == 0;
}
